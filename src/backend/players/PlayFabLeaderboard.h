#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Callback.h"

// Reads of a statistic's leaderboard. Nothing is cached or retried. Positions count from 0.
namespace PlayFabLeaderboard {

// Its version is the tournament's id.
inline constexpr auto TournamentLeaderboard = "TournamentLeaderboard1";

void GetLeaderboard(const QString& leaderboardName, int version, int maxResultsCount, Callback<LeaderboardRows> success,
                    Action error);
// A page that begins 25 places above the player.
void GetLeaderboardAroundPlayer(const QString& leaderboardName, int version, int maxResultsCount,
                                Callback<LeaderboardRows> success, Action error);
void GetLeaderboardFriends(const QString& leaderboardName, int version, int maxResultsCount,
                           Callback<LeaderboardRows> success, Action error);

// A failure gives the position -1 and the score 0.
void GetMyLeaderboardPosition(const QString& leaderboardName, int version, Callback<int> success);
void GetMyLeaderboardPositionAndValue(const QString& leaderboardName, int version, Callback<int, int> success);

} // namespace PlayFabLeaderboard
