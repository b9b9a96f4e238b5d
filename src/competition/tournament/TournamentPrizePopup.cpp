/*
 * Presents the final rank and pays out the prize. Show asks for the rows around the player, and
 * SetupLeaderboard opens the leaderboard page or, without an own row, goes straight to the claim.
 * On the leaderboard page, AnimationDone starts the climb, which ends at the claim page.
 * OnClaimPressed sends the claim, whose static callbacks look the dialog up again when the answer
 * arrives. ResumeUnpaidClaim shares these callbacks, so a prize is credited the same way with or
 * without the dialog.
 */
#include "competition/tournament/TournamentPrizePopup.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/players/PlayFabLeaderboard.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "competition/tournament/TournamentEntry.h"
#include "competition/tournament/TournamentHandler.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

constexpr double CLIMB_DELAY = 0.5;
constexpr double CLIMB_SECONDS_PER_ROW = 0.1;
constexpr double GLOW_SECONDS = 2;

void StatsTracking(double rank)
{
    const double highest = StatsAccessor::TournamentHighestRank();
    // A smaller number is a better rank, and 0 means none so far. With 40 stored, rank 12 replaces
    // it and rank 60 does not.
    if (rank < highest || highest == 0)
        StatsAccessor::SetTournamentHighestRank(rank);
    // The bands exclude each other: rank 100 counts here, while rank 101 sends only the top 500
    // event.
    if (rank <= 100) {
        StatsAccessor::SetTournamentTop100Reached(StatsAccessor::TournamentTop100Reached() + 1);
        AnalyticsHandlerAdjust::SendBareToken(AnalyticsHandlerAdjust::TOURNAMENT_TOP_100);
    } else if (rank <= 500) {
        AnalyticsHandlerAdjust::SendBareToken(AnalyticsHandlerAdjust::TOURNAMENT_TOP_500);
    } else if (rank <= 1000) {
        AnalyticsHandlerAdjust::SendBareToken(AnalyticsHandlerAdjust::TOURNAMENT_TOP_1000);
    }
}

} // namespace

void TournamentPrizePopup::Show()
{
    // A second call while the rows are still loading does nothing. SetupLeaderboard releases the
    // flag, also after an error, which reaches it as an empty list.
    if (std::exchange(isLoadingPopup, true))
        return;
    isShownForDebug = false;
    myPlayfabID = PlayFabUserData::PlayFabID();
    Setup();
    PlayFabLeaderboard::GetLeaderboardAroundPlayer(
        PlayFabLeaderboard::TournamentLeaderboard, TournamentHandler::tournamentData.id, TournamentEntry::PAGE_SIZE,
        {this, &TournamentPrizePopup::SetupLeaderboard}, {this, &TournamentPrizePopup::LoadLeaderboardError});
}

void TournamentPrizePopup::DebugShow(DebugPlace showType)
{
    isShownForDebug = true;
    Setup();
    const auto takePlace = [this, showType](const LeaderboardRows& entries) {
        if (!entries.isEmpty()) {
            // Follows the order of DebugPlace. Five entries give the indexes 0, 2 and 4, and a
            // single entry gives 0 three times. An empty list is kept out above, as its last index
            // would be -1.
            const std::array<qsizetype, 3> places{0, entries.size() / 2, entries.size() - 1};
            const PlayerLeaderboardEntry& entry = entries[places[static_cast<size_t>(showType)]];
            myPlayfabID = entry.playFabId;
            rankText = '#' + QString::number(entry.position + 1);
            prizeText = Format::Coins(TournamentHandler::GetPrizeForRank(entry.position + 1));
        }
        // Has to follow the choice of player, because the own row is found by myPlayfabID.
        SetupLeaderboard(entries);
    };
    PlayFabLeaderboard::GetLeaderboard(PlayFabLeaderboard::TournamentLeaderboard, TournamentHandler::tournamentData.id,
                                       TournamentEntry::PAGE_SIZE, {this, takePlace},
                                       {this, &TournamentPrizePopup::LoadLeaderboardError});
}

void TournamentPrizePopup::Setup()
{
    const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;
    // Clears what an earlier showing left behind, before the dialog becomes visible.
    page = Page::Loading;
    rows = QVariantList();
    climbed = 0;
    rankRevealed = loader = errorPopup = false;
    prizeText = Format::Coins(record.prize);
    rankText = record.finalRank != 0 ? '#' + Format::Double(record.finalRank) : QString("...");
    SetActive(true);
    Audio::Play("win7");
}

void TournamentPrizePopup::SetupLeaderboard(const LeaderboardRows& entries)
{
    rows = TournamentEntry::ScoredRows(entries, myPlayfabID);
    // The index refers to the built rows, not to the entries, as Reveal measures the climb against
    // the size of rows.
    myEntryIndex = TournamentEntry::OwnRow(rows);
    page = myEntryIndex >= 0 ? Page::Leaderboard : Page::Claim;
    isLoadingPopup = false;
}

void TournamentPrizePopup::AnimationDone()
{
    if (page() == Page::Leaderboard)
        StartRoutine(Reveal());
}

Routine TournamentPrizePopup::Reveal()
{
    co_await Seconds(CLIMB_DELAY);
    if (needsClimb) {
        // The list starts at its foot, so the distance is counted from the end. With 30 rows and
        // the own row at index 10, 20 rows take 2 seconds; 5 rows are raised to 1 second, and 50
        // are held at 3.
        const double seconds = static_cast<double>(rows->size() - myEntryIndex) * CLIMB_SECONDS_PER_ROW;
        co_await LerpHelper::Interpolate(std::clamp(seconds, 1.0, 3.0), LerpEasing::EaseOut,
                                         [this](double t) { climbed = t; });
    }
    rankRevealed = true;
    co_await Seconds(GLOW_SECONDS);
    Audio::Play("win5");
    page = Page::Claim;
}

void TournamentPrizePopup::OnClaimPressed()
{
    Audio::PlayClick();
    // Set anew at each press, so an earlier error disappears once the player is logged in.
    errorPopup = !PlayFabHandler::IsClientLoggedIn();
    if (errorPopup)
        return;
    // While this is set, the back key is ignored, so that it does not close the dialog during a
    // claim.
    loader = true;
    if (isShownForDebug)
        OnClaimSuccess();
    else
        TournamentHandler::ClaimPrize(&OnClaimSuccess, &OnClaimFailed);
}

void TournamentPrizePopup::ResumeUnpaidClaim()
{
    // An open dialog handles its own claim, so none is sent beside it.
    if (!ActiveSelf() && TournamentHandler::HasUnpaidClaim())
        TournamentHandler::ClaimPrize(&OnClaimSuccess, &OnClaimFailed);
}

void TournamentPrizePopup::OnClaimSuccess()
{
    if (auto* dialog = Find<TournamentPrizePopup>())
        dialog->Hide();

    const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;
    // Copied before the reload at the end can replace the record.
    const double coins = record.prize;
    // Comes before the event, so that the logged balance includes the prize.
    CoinHandler::AddCoins(coins);
    FirebaseEventCreator::LogEvent("coin_economy",
                                   {{"coin_balance", CoinHandler::currentCoins}, {"coins_earned_tournaments", coins}});
    // Before the presentation, whose cloud save then carries them.
    StatsAccessor::SetTournamentCashWon(StatsAccessor::TournamentCashWon() + coins);
    // A rank of 0 would otherwise pass as a top 100 finish.
    if (record.finalRank != 0)
        StatsTracking(record.finalRank);
    GlobalShopHandler::ShowPurchaseSuccess(coins, true, 0, true);
    // The claim has cleared the count of rounds, which sets the fee, although they may be a later tournament's.
    TournamentHandler::LoadPlayerTournamentData({}, {});
}

void TournamentPrizePopup::OnClaimFailed()
{
    if (auto* dialog = Find<TournamentPrizePopup>()) {
        // The dialog stays open with its loader off, so the claim can be pressed again.
        dialog->loader = false;
        dialog->errorPopup = true;
    }
}

void TournamentPrizePopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void TournamentPrizePopup::OnBackKey()
{
    if (!loader)
        CloseButtonPressed();
}

void TournamentPrizePopup::Hide()
{
    SetActive(false);
    loader = errorPopup = false;
}
