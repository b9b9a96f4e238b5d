/*
 * Reads leaderboard pages and the player's own row through asynchronous backend calls. The page
 * around the player is built in steps: the position is looked up, a page is read from a start
 * derived from it, and a further request follows if the player is not on that page. Both reads of
 * the player's own row share GetOwnRow, which turns an empty answer into position -1. Reporter
 * calls the caller's error callback before it logs and runs the shared error handling.
 */
#include "backend/players/PlayFabLeaderboard.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "platform/backend/BackendClient.h"

namespace {

// A player at position 25 or below is on the page only if at least 26 rows are asked for. With 25
// rows, position 40 gives rows 15 to 39 and misses the player, so the further request is made.
constexpr int ROWS_ABOVE_PLAYER = 25;

void Trace(const QString& request)
{
    LogManager::Log("PlayFab PlayFabLeaderboard - " + request, 1);
}

BackendClient::OnError Reporter(const QString& request, Action error)
{
    return {NO_OWNER, [=](const BackendError& failure) {
                error();
                Log::Info(QString::number(failure.httpCode) + " ---" + failure.message);
                LogManager::Log(' ' + request + " ERROR = " + failure.message, 1);
                PlayFabHandler::HandlePlayFabError(failure);
            }};
}

// Asks for a single row around the player, which is the player's own. Position 0 is first place,
// so "no row" needs -1.
void GetOwnRow(const QString& leaderboardName, int version, Callback<int, int> success, BackendClient::OnError onError)
{
    const auto answered = [success](const LeaderboardRows& rows) {
        if (rows.isEmpty())
            success(-1, 0);
        else
            success(rows.first().position, rows.first().statValue);
    };
    Trace("GetLeaderboardAroundPlayer");
    BackendClient::Get().GetLeaderboardAroundPlayer({leaderboardName, version, 1}, {NO_OWNER, answered}, onError);
}

} // namespace

void PlayFabLeaderboard::GetLeaderboard(const QString& leaderboardName, int version, int maxResultsCount,
                                        Callback<LeaderboardRows> success, Action error)
{
    Trace("GetLeaderboard");
    BackendClient::Get().GetLeaderboard({leaderboardName, version, maxResultsCount}, 0, success,
                                        Reporter("GET LEADERBOARD", error));
}

void PlayFabLeaderboard::GetLeaderboardAroundPlayer(const QString& leaderboardName, int version, int maxResultsCount,
                                                    Callback<LeaderboardRows> success, Action error)
{
    const LeaderboardQuery query{leaderboardName, version, maxResultsCount};
    const auto failed = Reporter("GET LEADERBOARD AROUND PLAYER", error);

    // The player is missing from the page while unranked, or when the board has moved meanwhile.
    const auto pageRead = [=](const LeaderboardRows& rows) {
        // The page is passed on only if it contains the player's id. Otherwise the backend chooses
        // the page itself, and that answer goes to the caller unchecked.
        if (std::ranges::count(rows, PlayFabUserData::PlayFabID(), &PlayerLeaderboardEntry::playFabId) > 0) {
            success(rows);
            return;
        }
        Trace("GetLeaderboardAroundPlayer");
        BackendClient::Get().GetLeaderboardAroundPlayer(query, success, failed);
    };
    const auto positionRead = [=](int position) {
        Trace("GetLeaderboard");
        // Position 40 starts the page at 15, while position 10 would give -15 and is raised to 0.
        // The -1 of an unranked player also starts at the top.
        BackendClient::Get().GetLeaderboard(query, std::max(position - ROWS_ABOVE_PLAYER, 0), {NO_OWNER, pageRead},
                                            failed);
    };
    // A failed lookup arrives as -1 and the page is still read, so the caller's error runs only if
    // one of the later requests fails.
    GetMyLeaderboardPosition(leaderboardName, version, {NO_OWNER, positionRead});
}

void PlayFabLeaderboard::GetLeaderboardFriends(const QString& leaderboardName, int version, int maxResultsCount,
                                               Callback<LeaderboardRows> success, Action error)
{
    const auto answered = [success](const LeaderboardRows& rows) {
        Log::Info("FRIENDS COUNT = " + QString::number(rows.size()));
        success(rows);
    };
    Trace("GetFriendLeaderboard");
    BackendClient::Get().GetFriendLeaderboard({leaderboardName, version, maxResultsCount}, {NO_OWNER, answered},
                                              Reporter("GET LEADERBOARD FRIENDS", error));
}

void PlayFabLeaderboard::GetMyLeaderboardPosition(const QString& leaderboardName, int version, Callback<int> success)
{
    // On failure success(-1) runs first, then Reporter logs and handles the error. A caller cannot
    // tell a failure from an unranked player.
    GetOwnRow(leaderboardName, version, {NO_OWNER, [success](int position, int) { success(position); }},
              Reporter("GET MY LEADERBOARD POSITION", {NO_OWNER, [success] { success(-1); }}));
}

void PlayFabLeaderboard::GetMyLeaderboardPositionAndValue(const QString& leaderboardName, int version,
                                                          Callback<int, int> success)
{
    // The error is reduced to -1 and 0 here, with neither a log entry nor the shared error
    // handling.
    GetOwnRow(leaderboardName, version, success, {NO_OWNER, [success] { success(-1, 0); }});
}
