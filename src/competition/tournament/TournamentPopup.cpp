/*
 * Runs the tournament screen. ShowContent copies the state that chooses the layout, fills the
 * texts and starts the leaderboard lists; Update then moves the countdowns and calls ShowContent
 * again once the tournament has ended. The rank comes separately through SetRankText, which the
 * tile's manager calls before it turns to this screen. Tooltips open only while the copied state
 * says that the tournament is active. Closing the screen hands control back to the tile.
 */
#include "competition/tournament/TournamentPopup.h"

#include "backend/players/PlayFabLeaderboard.h"
#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentModule.h"
#include "competition/tournament/TournamentNewRoundPopup.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"

namespace {

const TournamentData& tournament = TournamentHandler::tournamentData;
const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;

QString TimeLeftColor()
{
    // Counts the full thirds of the tournament that have passed. With 0.9 of the time left the
    // result is 0, with 0.5 it is 1, and with 0.2 it is 2.
    const double elapsedThirds = std::floor((1 - tournament.ShareOfTimeLeft()) * 3);
    return elapsedThirds == 2 ? "#FF5C26" : elapsedThirds == 1 ? "#FFFF00" : "#93FF26";
}

// Stands in a figure's box where there is no figure: before the first round, or while the board cannot be read.
constexpr auto NO_FIGURE = "<color=#3C91F7>–</color>";

QString CountdownTo(double date)
{
    return Format::CountdownWithDays(static_cast<qint64>(SecondsUntil(date)));
}

} // namespace

void TournamentPopup::SetRankText()
{
    // The dash stands until an answer comes, and remains if the request fails or the player has no
    // round.
    myRankText = NO_FIGURE;
    PlayFabLeaderboard::GetMyLeaderboardPosition(PlayFabLeaderboard::TournamentLeaderboard, tournament.id,
                                                 {this, &TournamentPopup::OnLeaderboardSuccess});
}

void TournamentPopup::OnLeaderboardSuccess(int position)
{
    loadedPlayerLeaderboardPos = position;
    // Positions count from 0, so position 0 is shown as #1. The raw position is stored above even
    // when no rank is shown.
    if (position >= 0 && record.HasPlayed())
        myRankText = '#' + QString::number(position + 1);
}

void TournamentPopup::ShowContent()
{
    userHasPlayedRound = record.HasPlayed();
    tournamentIsActive = tournament.isActive;
    freeBadge = TournamentHandler::CanUseFreeFirstEntry();
    // The free entry goes first, so the two badges are never on together.
    freeBadgeVIP = !freeBadge && TournamentHandler::CanUseVIPEntry();
    // Reads the flags copied above, so it has to come after them.
    DisplayTournamentTexts();
    SetActive(true);
    HideAllInfoPopups();
    tournamentLeaderboardManager->Init(userHasPlayedRound, tournamentIsActive);
    ShowCharacterAnim();
}

void TournamentPopup::DisplayTournamentTexts()
{
    Log::Info("TournamentHandler.tournamentData.nextGameModeName: " + tournament.nextGameModeName);
    // During the warm-up the coming mode is already in gameModeName. While a tournament runs, this
    // text is left as it was.
    if (!tournamentIsActive)
        nextModeText = tournament.IsWarmingUp() ? tournament.gameModeName : tournament.nextGameModeName;
    prizePoolText = Format::Coins(tournament.prizePool);
    gameModeText = tournament.gameModeName;
    myScoreText = userHasPlayedRound ? Format::N0(record.bestScore) : NO_FIGURE;
    instructionsText = QString(TournamentHandler::FirstRoundIsFree() ? "One free entry per Tournament. " : "") +
                       "Qualify for huge prizes! Two Tournaments and prize pools each week!";
    UpdateTimers();
}

void TournamentPopup::UpdateTimers()
{
    timeLeftText = "<color=" + TimeLeftColor() + '>' + CountdownTo(tournament.endDate) + "</color>";
    timeLeftCooldown = CountdownTo(tournament.nextTournamentStartDate);
}

void TournamentPopup::Update()
{
    UpdateTimers();
    TournamentHandler::CheckTimers();
    // The copy still says active while the live record no longer does, so the tournament has just
    // ended. ShowContent renews the copy, which keeps this from repeating on the next frame.
    if (tournamentIsActive && !tournament.isActive)
        ShowContent();
}

void TournamentPopup::OnCloseButtonPressed()
{
    Audio::PlayClick();
    HideAllInfoPopups();
    SetActive(false);
    if (auto* tile = Find<TournamentModuleManager>())
        tile->ResetTournamentModule();
}

void TournamentPopup::OnNewRoundPressed()
{
    Audio::PlayClick();
    Require<TournamentNewRoundPopup>()->Show();
    HideCharacterAnim();
    HideAllInfoPopups();
}

// The tooltips

void TournamentPopup::Toggle(TournamentTooltip* tooltip)
{
    if (!tournamentIsActive)
        return;
    // The score tooltip opens without the click sound.
    if (tooltip != tooltipMyScore)
        Audio::PlayClick();
    HideTooltipsExcept(tooltip);
    tooltip->Show();
}

// Once the tournament has ended, an open tooltip stays until its own close button is pressed: the screen is laid out
// again beneath it, and neither the tap area nor the screen's own closing takes it away.
void TournamentPopup::OnInfoTapAreaPressed()
{
    if (!tournamentIsActive)
        return;
    Audio::PlayClick();
    HideAllInfoPopups();
}

void TournamentPopup::HideAllInfoPopups()
{
    if (tournamentIsActive)
        HideTooltipsExcept(nullptr);
}

// A null argument matches no tooltip, so all four are hidden and the tap area is switched off.
// Otherwise the tap area stays on for as long as the kept tooltip needs it.
void TournamentPopup::HideTooltipsExcept(const TournamentTooltip* kept)
{
    for (TournamentTooltip* tooltip : {tooltipGameMode, tooltipPrizepool, tooltipSchedule, tooltipMyScore}) {
        if (tooltip != kept)
            tooltip->Hide();
    }
    SetItemActive(infoTapArea, kept != nullptr);
}
