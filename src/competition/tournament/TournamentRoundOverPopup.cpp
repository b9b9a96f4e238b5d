/*
 * Shows the result of a finished round. Show chooses between the results and the offline page;
 * SetupUI fills in the score from the player's record, and AskForRank fetches the rank, trying
 * again after a second until one arrives. From the offline page, TryAgain sends the score if it
 * can and tests the connection again after a pause. Answers that come when the dialog is hidden or
 * on another page are dropped, which also ends the retries.
 */
#include "competition/tournament/TournamentRoundOverPopup.h"

#include "backend/account/EditName.h"
#include "backend/players/PlayFabLeaderboard.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsAccessor.h"
#include "competition/tournament/TournamentHandler.h"
#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "shop/vip/VIPMembership.h"
#include "wallet/OpenScene.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

constexpr double RETRY_SECONDS = 1;

bool IsConnected()
{
    return KXNetwork::InternetReachable && PlayFabHandler::IsClientLoggedIn();
}

QString Verdict(int rank, bool winsPrize, bool outOfCredits)
{
    const QString ranOut = "You've run out of Credits and this round is now complete! ";
    const QString completed = "Great job! You've completed this Tournament round!";
    const QString seeBelow = "Your current Score, Rank, and estimated Prize are below.";
    // First place gets this text even if the credits ran out; for other ranks both flags decide.
    if (rank == 1)
        return completed + '\n' + seeBelow;
    if (winsPrize)
        return outOfCredits ? ranOut + seeBelow : completed + ' ' + seeBelow;
    if (outOfCredits)
        return ranOut + "At your current Rank, you won't win a Prize. Try again and improve your Score.";
    return "Tournament round completed!\nAt your current Rank, you won't win a Prize.\nTry again and improve your "
           "Score.";
}

} // namespace

void TournamentRoundOverPopup::Show(bool ranOutOfCredits)
{
    bubbleText = QString();
    // The lobby's tile reads this flag, so clearing it keeps the same round from being announced
    // twice.
    Prefs::SetInt(PlayerPrefKeys::NEEDS_TO_SEE_SESSION_COMPLETE, 0);
    PlayFabHandler::SaveDataToCloud(false);
    // Has to be set before SetupUI, which reports it, and before the verdict, which depends on it.
    outOfCredits = ranOutOfCredits;
    loader = false;
    closeButtonText = OpenLobby::Current() ? "CLOSE" : "BACK HOME";
    SetActive(true);
    Audio::Play("tournament_round_over");

    // A score that the server has not had yet is shown from the device, offline too, and is kept as the highest
    // there; the rank waits until the score has been sent, which the game does as soon as it can, whether or not
    // this dialog is still open then.
    if (IsConnected() || !TournamentHandler::UploadedCurrentScore()) {
        SetupUI();
        return;
    }
    // A new login is requested only if the session is gone; a missing network alone just leads to
    // the offline page.
    if (!PlayFabHandler::IsClientLoggedIn())
        PlayFabHandler::ReLogin();
    page = Page::Offline;
}

void TournamentRoundOverPopup::SetupUI()
{
    const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;
    // Has to come before AskForRank. For an unsent score that method answers at once, and on any
    // other page the answer would be dropped without a retry.
    page = Page::Results;
    FirebaseEventCreator::LogEvent("tournament_rounds_finished",
                                   {{"type", outOfCredits ? "out_of_credits" : "timer_completed"}});
    // Removes the earlier rank and prize when the page is filled again, until a new answer comes.
    rankText = prizeText = QString();
    scoreText = Format::N0(record.score);
    yourBestScoreText = TournamentHandler::HasEarlierBest() ? "YOUR BEST: " + Format::Double(record.bestScore) : "";
    if (record.score > StatsAccessor::TournamentHighestScore())
        StatsAccessor::SetTournamentHighestScore(record.score);
    AskForRank();

    // Once, so that the leaderboard shows a name that the player chose.
    if (Prefs::GetInt(PlayerPrefKeys::HasChangedUsername) == 0) {
        // Set when the player is asked, not when a name is saved, so closing the name dialog does
        // not bring it back.
        Prefs::SetInt(PlayerPrefKeys::HasChangedUsername, 1);
        Require<EditName>()->ShowTournament();
    }
    offersVIP = !VIPMembership::IsMember();
    FixPrice();
    tournamentPriceButton->UpdateButton();
}

void TournamentRoundOverPopup::AskForRank()
{
    // Until the server has the final score, it would answer with the rank of an earlier one.
    if (!TournamentHandler::UploadedCurrentScore()) {
        // Takes the path of a failed request, which asks again after a second.
        OnLeaderboardSuccess(-1);
        return;
    }
    PlayFabLeaderboard::GetMyLeaderboardPosition(PlayFabLeaderboard::TournamentLeaderboard,
                                                 TournamentHandler::tournamentData.id,
                                                 {this, &TournamentRoundOverPopup::OnLeaderboardSuccess});
}

void TournamentRoundOverPopup::OnLeaderboardSuccess(int pos)
{
    if (!ActiveInHierarchy() || page() != Page::Results)
        return;
    // Drops a retry that is still waiting, so that filling the page twice does not leave two
    // running.
    rankRetry.Stop();
    if (pos < 0) {
        rankRetry = CallAfter(RETRY_SECONDS, [this] { AskForRank(); });
        return;
    }
    // The position counts from 0, while the prize table is asked by rank: position 0 is rank 1.
    const int rank = pos + 1;
    const double prize = TournamentHandler::GetPrizeForRank(rank);
    winsPrize = prize > 0;
    rankText = '#' + QString::number(rank);
    prizeText = winsPrize ? Format::Coins(prize) : "-";
    bubbleText = Verdict(rank, winsPrize, outOfCredits);
    if (!winsPrize)
        tournamentPriceButton->StartPulseAnimation();
}

void TournamentRoundOverPopup::OnVIPInfoPressed()
{
    Audio::PlayClick();
    GlobalShopHandler::OnVIPClubRequested.Invoke();
}

void TournamentRoundOverPopup::VipScreenClosed()
{
    // Membership may have changed meanwhile, so the VIP offer and the price are worked out again.
    if (ActiveInHierarchy())
        SetupUI();
}

void TournamentRoundOverPopup::OnCloseButtonPressed()
{
    Audio::PlayClick();
    // At a table, closing leaves for the mode selection; elsewhere only the dialog goes away.
    if (OpenTable* table = OpenTable::Current())
        table->GotoModeSelection();
    else
        SetActive(false);
}

void TournamentRoundOverPopup::OnTryAgainButtonPressed()
{
    Audio::PlayClick();
    StartRoutine(TryAgain());
}

Routine TournamentRoundOverPopup::TryAgain()
{
    page = Page::Reconnecting;
    if (IsConnected())
        TournamentHandler::UploadPlayerSessionData();
    co_await Seconds(RETRY_SECONDS);
    // Tested again, since the connection may have come or gone during the pause. If the score is
    // still unsent, AskForRank goes on waiting for it.
    if (IsConnected())
        SetupUI();
    else
        page = Page::Offline;
}
