/*
 * Drives the clock, the score and the warnings of a running round. Update derives the time left
 * from the shared record and ends the round through the table when the seconds reach 0. Wins are
 * added to scoreReal at once, while a routine lets the shown text catch up. The clock and the
 * low-credit warning share one heartbeat sound, and below30SecondsTriggered decides which of them
 * may start or stop it. When the game regains focus, the record is loaded again and the score is
 * set from it.
 */
#include "competition/tournament/TournamentGameUI.h"

#include "backend/session/PlayFabHandler.h"
#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentRoundOverPopup.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "wallet/OpenScene.h"
#include "wallet/TableState.h"

namespace {

constexpr auto HEARTBEAT = "heartbeat_single";
constexpr int ALARM_SECONDS = 30;
constexpr double GOOD_LUCK_SECONDS = 2.2;
constexpr int BLINKS = 3;

// A reference, so it shows what the handler holds now, also after a load has replaced the record.
const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;

bool RoundOverIsShown()
{
    return Require<TournamentRoundOverPopup>()->ActiveSelf();
}

} // namespace

void TournamentGameUI::Show()
{
    SetActive(true);
    SetScore(record.score, record.bestScore);
    goodLuckAnim = true;
    CallAfter(GOOD_LUCK_SECONDS, [this] { goodLuckAnim = false; });
}

void TournamentGameUI::OnDisable()
{
    Audio::Stop(HEARTBEAT);
}

// The score

void TournamentGameUI::SetScore(double score, double best)
{
    scoreReal = score;
    scoreBest = best;
    showsBestScore = TournamentHandler::HasEarlierBest();
    // Comes after the new score is stored, because ShowWholeScore copies scoreReal into the text.
    ClearAddScoreOnDeal();
}

// scoreAnim stays at the old sum until ShowWholeScore runs. ClearAddScoreOnDeal between two wins
// brings it up to date for the next count.
void TournamentGameUI::AddScore(double scoreAdd)
{
    scoreReal += scoreAdd;
    addScoreAnim.Stop();
    addScoreAnim = StartRoutine(CountUp(scoreAdd));
}

void TournamentGameUI::ClearAddScoreOnDeal()
{
    addScoreAnim.Stop();
    ShowWholeScore();
}

void TournamentGameUI::ShowWholeScore()
{
    scoreAnim = scoreReal;
    scoreText = Format::Double(scoreReal);
    scoreOpacity = 1;
    glowScore = false;
    yourBestScoreText = "YOUR BEST: " + Format::Double(std::max(scoreReal, scoreBest));
}

// The win grows beside the score, flows into it, and the sum blinks.
Routine TournamentGameUI::CountUp(double scoreAdd)
{
    // With 100 on the clock's score and a win of 40, the halfway point shows 100 and 20, and the
    // end 100 and 40.
    const auto grow = [this, scoreAdd](double t) {
        scoreText = Format::Double(scoreAnim) + '+' + Format::Double(Format::RoundHalfEven(scoreAdd * t));
    };
    // Here t falls from 1 to 0. Halfway, the same win shows 120 and 20, so the two parts always
    // add up to 140.
    const auto flow = [this, scoreAdd](double t) {
        const double rest = Format::RoundHalfEven(scoreAdd * t);
        scoreText = Format::Double(scoreAnim + scoreAdd - rest) + '+' + Format::Double(rest);
    };
    const auto fade = [this](double t) { scoreOpacity = t; };

    co_await Seconds(0.2);
    glowScore = true;
    co_await LerpHelper::Interpolate(0.5, grow);
    co_await Seconds(0.6);
    co_await LerpHelper::InterpolateToZero(0.2, flow);
    ShowWholeScore();
    for (int blink = 0; blink < BLINKS; ++blink) {
        co_await LerpHelper::InterpolateToZero(0.2, fade);
        co_await LerpHelper::Interpolate(0.2, fade);
    }
}

// The warnings

void TournamentGameUI::ActivateLowCreditState()
{
    glowBet = true;
    if (!below30SecondsTriggered)
        Audio::Play(HEARTBEAT);
}

void TournamentGameUI::DeactivateLowCreditState()
{
    // Once the clock's alarm has begun, the sound has to go on even though the credits are back.
    glowBet = false;
    if (!below30SecondsTriggered)
        Audio::Stop(HEARTBEAT);
}

void TournamentGameUI::Update()
{
    if (!record.sessionActive)
        return;
    // The length is in minutes. The cap keeps timeLeft at 1 or below: 75 seconds left of 5 minutes
    // give 0.25.
    const double length = TournamentHandler::tournamentData.sessionLength * 60;
    const double remaining = std::min(SecondsUntil(record.endDate), length);
    timeLeft = length > 0 ? remaining / length : 0;
    UpdateTimer(static_cast<qint64>(remaining));
}

void TournamentGameUI::UpdateTimer(qint64 seconds)
{
    timerText = Format::Countdown(seconds);
    glowTimer = seconds < ALARM_SECONDS;
    // The exchange is reached only when glowTimer is set, so the heartbeat starts once, not on
    // every frame.
    if (glowTimer && !std::exchange(below30SecondsTriggered, true))
        Audio::Play(HEARTBEAT);
    if (seconds == 0) {
        Audio::Stop(HEARTBEAT);
        TournamentTable::Current()->TournamentSessionFinished(false);
    }
}

// Coming back to the game

void TournamentGameUI::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        return;
    tournamentLoader = PlayFabHandler::isLoggedIn && KXNetwork::InternetReachable && !RoundOverIsShown();
    if (tournamentLoader)
        TournamentHandler::ReloadTournamentData({this, &TournamentGameUI::DataLoadComplete});
}

void TournamentGameUI::DataLoadComplete()
{
    SetScore(record.score, record.bestScore);
    if (record.sessionActive) {
        OpenScene::RefreshCash();
    } else {
        Prefs::SetInt(PlayerPrefKeys::NEEDS_TO_SEE_SESSION_COMPLETE, 0);
        if (!RoundOverIsShown()) {
            // The loader stays up on this path, so it covers the table until the scene changes.
            Require<OpenTable>()->GotoModeSelection();
            return;
        }
    }
    tournamentLoader = false;
}

void TournamentMenuButtonSettings::OnStart()
{
    if (OpenTable::Current() && TableState::isTournament)
        SetActive(false);
}
