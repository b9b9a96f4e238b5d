/*
 * Fills the tournament's leaderboard tabs and handles the Facebook login that the friends tab
 * depends on. Each load goes through Load, which resets the view, decides whether there is
 * anything to fetch, and sends one request whose reply or failure ends the spinner. The `load`
 * object owns the callbacks of that request, so replacing it drops answers meant for an earlier
 * tab. A successful login fetches the friends and opens their tab.
 */
#include "competition/tournament/TournamentLeaderboardManager.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/players/PlayFabLeaderboard.h"
#include "backend/session/PlayFabHandler.h"
#include "competition/tournament/TournamentAllTimeWinners.h"
#include "competition/tournament/TournamentEntry.h"
#include "competition/tournament/TournamentHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "platform/audio/Audio.h"
#include "platform/backend/BackendClient.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "wallet/OpenScene.h"

namespace {

const TournamentData& tournament = TournamentHandler::tournamentData;

bool LoggedInFB()
{
    return Prefs::GetInt(PlayerPrefKeys::PlayerLoggedInWithFacebook) == 1;
}

bool HasEntered()
{
    // A record of this tournament counts as entered even if HasPlayed says no.
    const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;
    return record.tournamentID == tournament.id || record.HasPlayed();
}

QString InvitationToEnter()
{
    // Costs are held in hundredths, so a first cost of 500 reads as $5. A free first round or an
    // unused VIP entry shows FREE instead.
    const QString price = TournamentHandler::FirstRoundIsFree() || TournamentHandler::CanUseVIPEntry()
                              ? QString("is <color=yellow>FREE")
                              : "costs <color=yellow>$" + Format::N0(tournament.entryCosts.first() / 100.0);
    return "Your first Tournament entry " + price + "</color>.\n With a prize pool of <color=yellow>" +
           Format::Coins(tournament.prizePool) + "</color>,\nwhat are you waiting for?";
}

} // namespace

void TournamentLeaderboardManager::Init(bool userHasPlayedRound, bool tournamentIsActive)
{
    myRankAvailable = HasEntered() || tournamentIsActive;
    // The list outlives a single view, so it is fetched again only while it is empty.
    if (friendList.isEmpty())
        GetFacebookFriends();
    Load(!tournamentIsActive ? WinnerHistory : userHasPlayedRound ? MyRank : Top50);
}

void TournamentLeaderboardManager::OnTabPressed(int index)
{
    // Presses are ignored while a tab loads, and without the click sound.
    if (spinner || (index == MyRank && !myRankAvailable))
        return;
    Audio::PlayClick();
    Q_EMIT tabPressed();
    Load(static_cast<Tab>(index));
}

void TournamentLeaderboardManager::Load(Tab wanted)
{
    // Destroys the former owner before `tab` changes. SetupLeaderboard reads `tab`, so a late
    // friends reply would otherwise be built as rows of the new tab.
    load = std::make_unique<QObject>();
    rows = QVariantList();
    tab = wanted;
    loadFailed = false;
    // Sets `linked`, which the spinner's condition below reads.
    SetupFacebookButtons();
    noRankText = wanted == MyRank && !HasEntered() ? InvitationToEnter() : QString();
    // The spinner also says whether anything is fetched. An invitation to enter, or a friends tab
    // without a linked account, needs no request.
    spinner = noRankText->isEmpty() && (wanted != Friends || linked);
    if (!spinner)
        return;

    const Action failed(load.get(), [this] { LoadLeaderboardError(); });
    if (wanted == WinnerHistory) {
        // The listener is added before the request, so that an answer which comes at once is not
        // missed.
        TournamentAllTimeWinners::onGetLatestWinnersData.AddOnce(load.get(), [this] { SetupWinners(); });
        TournamentAllTimeWinners::GetLatestWinners(failed);
        return;
    }
    const auto query = wanted == Top50    ? &PlayFabLeaderboard::GetLeaderboard
                       : wanted == MyRank ? &PlayFabLeaderboard::GetLeaderboardAroundPlayer
                                          : &PlayFabLeaderboard::GetLeaderboardFriends;
    query(PlayFabLeaderboard::TournamentLeaderboard, tournament.id, TournamentEntry::PAGE_SIZE,
          {load.get(), [this](const LeaderboardRows& entries) { SetupLeaderboard(entries); }}, failed);
}

void TournamentLeaderboardManager::RemoveListeners()
{
    // Drops the callbacks of a running request. The rows already shown stay.
    load.reset();
}

void TournamentLeaderboardManager::SetupLeaderboard(const LeaderboardRows& entries)
{
    rows = tab == Friends ? TournamentEntry::FriendRows(entries, friendList)
                          : TournamentEntry::ScoredRows(entries, PlayFabUserData::PlayFabID());
    spinner = false;
    // The rows are in place before the signal, so the index is valid for whoever receives it. A
    // player without a score has no row here, and no signal is sent.
    if (const int own = TournamentEntry::OwnRow(rows); tab == MyRank && own >= 0)
        Q_EMIT ownRowFound(own);
}

void TournamentLeaderboardManager::SetupWinners()
{
    rows = TournamentEntry::HistoryRows(TournamentAllTimeWinners::latestWinnersData);
    // A failed request leaves the listener attached, so winners may still arrive after an error
    // and have to clear it.
    loadFailed = spinner = false;
}

void TournamentLeaderboardManager::LoadLeaderboardError()
{
    Log::Error("Load Leaderboard Error");
    loadFailed = true;
    spinner = false;
}

// Friends

void TournamentLeaderboardManager::GetFacebookFriends()
{
    LogManager::Log("PlayFab TournamentLeaderboardManager - GetFriendsList", 1);
    // The callback captures nothing and writes the shared list, so the reply is of use even when
    // this view is gone.
    BackendClient::Get().GetFriendsList([](const QList<FriendInfo>& friends) { friendList = friends; },
                                        &PlayFabHandler::HandlePlayFabError);
}

void TournamentLeaderboardManager::SetupFacebookButtons()
{
    // A Facebook login alone is not enough: without the friend permission the tab keeps offering
    // the login.
    linked = LoggedInFB() && PlayFabHandler::hasFriendlistPermission;
    offersLoginBonus = Prefs::GetInt(PlayerPrefKeys::HasReceivedLoginCoins) != 1;
    loggingIn = false;
}

void TournamentLeaderboardManager::FacebookLoginButtonPressed()
{
    Audio::PlayClick();
    loggingIn = true;
    // Only a new login asks for a permission that was refused.
    if (LoggedInFB() && !PlayFabHandler::hasFriendlistPermission)
        PlayFabHandler::LogoutFacebook();
    PlayFabHandler::LoginWithFacebook({this, &TournamentLeaderboardManager::LoginCallback});
}

void TournamentLeaderboardManager::AddFriendsPressed()
{
    Audio::PlayClick();
    if (PlayFabHandler::isLoggedIn)
        PlayFabHandler::InviteFriends();
    else
        PlayFabHandler::LoginWithFacebook({this, &TournamentLeaderboardManager::LoginCallback});
}

void TournamentLeaderboardManager::LoginCallback(bool success)
{
    // Cleared before the result is looked at, so that a cancelled login frees the button too.
    loggingIn = false;
    if (!success)
        return;
    Log::Info("Has user_friends permission: " + Format::Bool(PlayFabHandler::hasFriendlistPermission));
    GetFacebookFriends();
    // Load works out `linked` again, which lets the friends tab fetch its rows after the login.
    Load(Friends);
    // The login may have paid a bonus.
    OpenScene::RefreshCash();
}
