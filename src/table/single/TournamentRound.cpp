/*
 * Adds won credits to the score and spaces out the uploads that lost hands cause. A won hand
 * uploads at once, while a lost one waits until the cooldown, counted down each frame, has reached
 * zero.
 */
#include "table/single/TournamentRound.h"

#include "foundation/core/LogManager.h"
#include "platform/audio/Audio.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "table/TableLinks.h"
#include "wallet/CoinHandler.h"

namespace {

constexpr double STAKE = 500;
constexpr double UPLOAD_SPACING_SECONDS = 10;
constexpr double ROUND_OVER_DELAY = 1;

} // namespace

void TournamentRound::Start(const QString& modeName)
{
    TournamentLink::showDisplay();
    Audio::Play("tournament_round_start", 1, 0.2);
    Audio::Play("good_luck", 1, 0.7);
    Audio::Stop("ambient01");
    Audio::PlayMusic("ambient_tournament");
    LogManager::Log("T Start " + modeName, 2);
}

void TournamentRound::Update()
{
    uploadCooldown -= GameLoop::DeltaTime();
}

bool TournamentRound::HasCredits()
{
    // Exactly 500 still pays for a hand; 499 does not.
    return TournamentCoinHandler::GetCoins() >= STAKE;
}

void TournamentRound::HandWon(double credits)
{
    TournamentLink::addScore(credits);
    Upload();
}

void TournamentRound::HandLost()
{
    if (uploadCooldown <= 0)
        Upload();
}

void TournamentRound::Finish(bool outOfCredits)
{
    // Placed before the check for a second end, so the heartbeat stops even if the round was
    // already finished for another reason.
    if (outOfCredits)
        Audio::Stop("heartbeat_single");
    if (std::exchange(finished, true))
        return;
    LogManager::Log("T Finished", 2);
    CrashlyticsLogCreator::Log("GameCore - TournamentSessionFinished");
    TournamentLink::closeRound();
    TournamentLink::upload();
    Audio::Play("tournament_round_end");
    // Shows the reason given by the first end.
    table.CallAfter(ROUND_OVER_DELAY, [outOfCredits] { TournamentLink::showRoundOver(outOfCredits); });
}

void TournamentRound::Upload()
{
    TournamentLink::upload();
    // Added, not assigned: after 25 quiet seconds the cooldown goes from -25 to -15, and the next
    // lost hand may upload too.
    uploadCooldown += UPLOAD_SPACING_SECONDS;
}
