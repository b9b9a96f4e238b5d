/*
 * Drives the tournament's tile in the lobby from the shared records of TournamentHandler. The
 * manager checks these records five times a second, chooses a face and passes it to the tile
 * through InitState, which fills in the rank, prize pool and podium. The tile refreshes its own
 * countdowns in Update and asks for new data when the wait for the next tournament is over. When
 * the app regains focus, the loading face covers the tile until a reload succeeds. The records are
 * read through references, so a change is seen without being passed on.
 */
#include "competition/tournament/TournamentModule.h"

#include "backend/account/PlayerName.h"
#include "backend/players/PlayFabLeaderboard.h"
#include "backend/session/PlayFabHandler.h"
#include "competition/ranking/WinnersList.h"
#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentPopup.h"
#include "competition/tournament/TournamentPrizePopup.h"
#include "competition/tournament/TournamentRoundOverPopup.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/scene/GameLoop.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"

namespace {

constexpr int PODIUM_PLACES = 3;
constexpr double CHECK_SECONDS = 0.2;
constexpr double RELOAD_PAUSE_SECONDS = 5;
// From the least time left to the most.
constexpr std::array TIMER_TONES{"red", "orange", "green"};

const TournamentData& tournament = TournamentHandler::tournamentData;
const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;

// A round that ended away from the table is still owed its dialog, unless its tournament is over too.
void ShowDueRoundOver()
{
    if (Prefs::GetInt(PlayerPrefKeys::NEEDS_TO_SEE_SESSION_COMPLETE) != 1)
        return;
    // The record must belong to the running tournament, and its round must have ended. The
    // dialog's Show clears the flag itself; otherwise it is cleared here, so that an outdated
    // round is not considered again.
    if (tournament.isActive && record.tournamentID == tournament.id && !record.sessionActive)
        Require<TournamentRoundOverPopup>()->Show(false);
    else
        Prefs::SetInt(PlayerPrefKeys::NEEDS_TO_SEE_SESSION_COMPLETE, 0);
}

} // namespace

void TournamentModule::InitState(Face newFace)
{
    face = newFace;
    // A final rank of 0 means that there is none, and leaves the text empty.
    rankText = record.finalRank != 0 ? '#' + Format::N0(record.finalRank) : QString();
    if (newFace != Face::Active)
        return;
    prizePoolText = Format::Coins(tournament.prizePool);
    // An empty list fills the podium with placeholders at once. They stay if the request below
    // fails, since it has no error handler.
    OnLeaderboardSuccess({});
    PlayFabLeaderboard::GetLeaderboard(PlayFabLeaderboard::TournamentLeaderboard, tournament.id, PODIUM_PLACES,
                                       {this, &TournamentModule::OnLeaderboardSuccess}, {});
}

void TournamentModule::OnLeaderboardSuccess(const LeaderboardRows& entries)
{
    QVariantList places;
    for (const PlayerLeaderboardEntry& entry : entries.mid(0, PODIUM_PLACES)) {
        places.append(QVariantMap{{"name", PlayerName::Shown(entry.displayName)},
                                  {"avatarID", WinnersList::CheckAvatarID(entry.profile.avatarUrl, entry.playFabId)}});
    }
    // With one entry returned, two free places are added here.
    while (places.size() < PODIUM_PLACES)
        places.append(QVariantMap{{"name", "-"}, {"avatarID", ""}});
    top3 = places;
}

void TournamentModule::Update()
{
    if (!TournamentHandler::dataLoaded)
        return;
    timerText = Format::CountdownWithDays(static_cast<qint64>(SecondsUntil(tournament.endDate)));
    timerFill = std::min(tournament.ShareOfTimeLeft(), 1.0);
    // A fill of 0.2 gives index 0, red, and 0.5 gives 1.5, cut to 1, orange. A full bar gives 3,
    // which the cap brings back to 2, green.
    timerTone = TIMER_TONES[std::min(static_cast<size_t>(timerFill * TIMER_TONES.size()), TIMER_TONES.size() - 1)];
    roundTimerText = Format::Countdown(static_cast<qint64>(SecondsUntil(record.endDate)));
    UpdateCooldowns();
}

void TournamentModule::UpdateCooldowns()
{
    const double seconds = SecondsUntil(tournament.nextTournamentStartDate);
    cooldownText = seconds > 60 ? Format::CountdownWithDays(static_cast<qint64>(seconds)) : "< 1m";
    reloadPause -= GameLoop::DeltaTime();
    // The exchange stands last, so the flag is set only when the other conditions hold and a
    // request really follows. It then blocks further requests on the next frames.
    if (seconds == 0 && !tournament.isActive && reloadPause <= 0 && !std::exchange(isFetchingNewData, true))
        TournamentHandler::ReloadTournamentData({this, &TournamentModule::OnTournamentDataReloaded});
}

void TournamentModule::OnTournamentDataReloaded()
{
    isFetchingNewData = false;
    // The pause counts from the answer, not from the request, and UpdateCooldowns runs it down by
    // frame time.
    reloadPause = RELOAD_PAUSE_SECONDS;
}

// The manager

void TournamentModuleManager::OnStart()
{
    StartRoutine(CheckPeriodically());
    if (PlayFabHandler::isLoggedIn)
        PlayFabHandler::UpdateStatistic("UpdatedToVersion3", 1, {});
}

Routine TournamentModuleManager::CheckPeriodically()
{
    for (;;) {
        // Comes before the choice of face, so that a change made to the records here shows in the
        // same pass.
        TournamentHandler::CheckTimers();
        CheckVisualStateUpdate();
        CheckIfOnline();
        co_await Seconds(CHECK_SECONDS);
    }
}

TournamentModule::Face TournamentModuleManager::ChooseFace() const
{
    // The order of these tests is the priority. A running round comes before an unclaimed prize,
    // and switched-off tournaments hide even a prize. With no tournament running, no prize and two
    // finished rounds, the result is CooldownWithPrize.
    if (!TournamentHandler::dataLoaded)
        return Face::NotLoaded;
    if (reloadingData)
        return Face::Loading;
    if (tournament.isActive)
        return record.sessionActive ? Face::ContinueRound : record.prize > 0 ? Face::ClaimPrize : Face::Active;
    if (tournament.tournamentsDeactivated)
        return Face::Inactive;
    if (record.prize > 0)
        return Face::ClaimPrize;
    return record.finishedSessions > 0 ? Face::CooldownWithPrize : Face::Cooldown;
}

void TournamentModuleManager::SetVisualState()
{
    currentState = ChooseFace();
    // Without records the tile is not filled; only the cover's message is brought up to date.
    if (currentState == Face::NotLoaded) {
        CheckIfOnline();
        return;
    }
    tournamentModule->InitState(currentState);
    if (currentState != Face::ContinueRound)
        ShowDueRoundOver();
}

void TournamentModuleManager::CheckVisualStateUpdate()
{
    // The comparison keeps InitState, and with it the podium request, from running at each check.
    if (ChooseFace() != currentState)
        SetVisualState();
}

void TournamentModuleManager::CheckIfOnline()
{
    if (KXNetwork::InternetReachable && TournamentHandler::dataLoaded) {
        offlineStateText = QString();
    } else if (offlineStateText->isEmpty()) {
        // Reached only while no message is up, so the wording stays as it is until the cover goes.
        offlineStateText = KXNetwork::InternetReachable ? "Please wait...\nThe Tournament will be back Online soon"
                                                        : "You need to be online to participate in the Tournament";
    }
}

void TournamentModuleManager::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        return;
    // Set before the face is chosen, so that ChooseFace answers Loading if records are there.
    reloadingData = true;
    SetVisualState();
    if (PlayFabHandler::isLoggedIn)
        ReloadTournamentData();
    else
        PlayFabHandler::OnPlayFabLogin.AddOnce(this, &TournamentModuleManager::ReloadTournamentData);
}

void TournamentModuleManager::ReloadTournamentData()
{
    // A login event may arrive after another reload has already finished; then nothing is left to
    // do.
    if (reloadingData)
        TournamentHandler::ReloadTournamentData({this, &TournamentModuleManager::DataReloadSuccess});
}

void TournamentModuleManager::DataReloadSuccess()
{
    // Cleared first, as ChooseFace would otherwise keep answering Loading.
    reloadingData = false;
    CheckVisualStateUpdate();
}

void TournamentModuleManager::OnSeeWinners()
{
    Audio::PlayClick();
    auto* screen = Require<TournamentPopup>();
    screen->SetRankText();
    flip->Open(screen, {screen, &TournamentPopup::ShowContent});
}

void TournamentModuleManager::ResetTournamentModule()
{
    flip->Close();
    // Called directly, not through the comparison, so the tile is refilled even if its face is
    // unchanged.
    SetVisualState();
}

void TournamentModuleManager::OnContinueRound()
{
    Audio::PlayClick();
    RoundEntryPopup::OpenRoundTable();
}

void TournamentModuleManager::OnClaimPrize()
{
    Audio::PlayClick();
    Require<TournamentPrizePopup>()->Show();
}
