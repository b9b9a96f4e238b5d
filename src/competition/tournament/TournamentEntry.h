#pragma once

#include "platform/backend/BackendTypes.h"

#include <QVariantList>

struct WinnerRecord;

// The rows of the tournament's lists, as TournamentEntryView.qml shows them: `player` and `score`, with `rank` and
// `prize` on a leaderboard, `rank` alone among friends, and `date` and `gameMode` in the history.
namespace TournamentEntry {

inline constexpr int PAGE_SIZE = 50;

// Entries without a score are left out.
QVariantList ScoredRows(const LeaderboardRows& entries, const QString& ownID);
// Those with a score, then the player and the friends who have not entered, all under their social names.
QVariantList FriendRows(const LeaderboardRows& entries, const QList<FriendInfo>& friends);
QVariantList HistoryRows(const QList<WinnerRecord>& winners);

// -1 when there is none.
int OwnRow(const QVariantList& rows);

} // namespace TournamentEntry
