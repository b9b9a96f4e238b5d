/*
 * Answers three leaderboard queries from the entries and writes nothing. RequestedBoard checks the
 * parameters, the queries order entrants by score, earliness and player id, and Reply numbers the
 * rows upward from a zero-based position. That triple never ties within a tournament, so a
 * Standing marks one exact spot, and the count ahead fits the rows on either side. Settle ranks by
 * the same order, and the two have to stay alike.
 */
#include "server/competition/Leaderboard.h"

#include "server/competition/Entries.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

constexpr qint64 MAX_ROWS = 100;
constexpr qint64 MAX_INT = std::numeric_limits<qint32>::max();

struct Board {
    qint64 tournamentId;
    qint64 maxRows;
};

Board RequestedBoard(const Call& call)
{
    if (call.params.Line("statisticName", 1, 64) != "TournamentLeaderboard1")
        throw Refusal{INVALID_PARAMS, "There is no such leaderboard."};
    // The requested version is used as the tournament's id, so boards of past tournaments can be
    // read too.
    return {call.params.Integer("version", 0, MAX_INT), call.params.Integer("maxResultsCount", 1, MAX_ROWS)};
}

QJsonValue Reply(const std::vector<Row>& rows, qint64 firstPosition)
{
    QJsonArray page;
    for (const Row& row : rows) {
        page << QJsonObject{{"playFabId", row.Text("id")},
                            {"displayName", row.Text("display_name")},
                            {"avatarUrl", row.Text("avatar")},
                            {"statValue", row.Int("best_score")},
                            {"position", firstPosition++}};
    }
    return QJsonObject{{"leaderboard", page}};
}

// The skipping is done on the index alone; only the rows that are left are joined to their players.
QJsonValue GetLeaderboard(Call& call)
{
    const Board board = RequestedBoard(call);
    const qint64 start = call.params.Integer("startPosition", 0, MAX_INT);
    // The order is stated twice because a join need not keep that of its subquery. Positions start
    // at the offset: with 20 rows skipped, the first one gets position 20.
    return Reply(call.db.All("SELECT id, display_name, avatar, best_score FROM "
                             "(SELECT player_id, best_score, earliness FROM entries WHERE tournament_id = ? "
                             " ORDER BY best_score DESC, earliness DESC, player_id DESC LIMIT ? OFFSET ?) AS page "
                             "JOIN players ON id = player_id ORDER BY best_score DESC, earliness DESC, player_id DESC",
                             board.tournamentId, board.maxRows, start),
                 start);
}

// A place in the ranking, from which the index is searched in either direction.
struct Standing {
    qint64 tournamentId;
    qint64 score;
    qint64 earliness;
    QString playerId;
};

// Higher scores are counted by score; only the player's equals are counted one by one.
qint64 CountAhead(Database& db, const Standing& s)
{
    // Row values compare from left to right, so among equals a greater earliness is ahead, then a
    // greater id. With scores 900, 800 and 800, the later of the two 800s has 1 + 1 = 2 ahead.
    return CountScoresAbove(db, s.tournamentId, s.score) +
           db.One("SELECT COUNT(*) AS total FROM entries WHERE tournament_id = ? AND best_score = ? "
                  "AND (earliness, player_id) > (?, ?)",
                  s.tournamentId, s.score, s.earliness, s.playerId)
               .Int("total");
}

// Nearest first.
std::vector<Row> RowsAhead(Database& db, const Standing& s, qint64 count)
{
    // Sorted upward, so that LIMIT keeps the rows next to the player and not the leaders; the
    // caller turns them round.
    return db.All("SELECT id, display_name, avatar, best_score FROM entries JOIN players ON id = player_id "
                  "WHERE tournament_id = ? AND (best_score, earliness, player_id) > (?, ?, ?) "
                  "ORDER BY best_score, earliness, player_id LIMIT ?",
                  s.tournamentId, s.score, s.earliness, s.playerId, count);
}

// The mirror image of RowsAhead, already in board order.
std::vector<Row> RowsBehind(Database& db, const Standing& s, qint64 count)
{
    return db.All("SELECT id, display_name, avatar, best_score FROM entries JOIN players ON id = player_id "
                  "WHERE tournament_id = ? AND (best_score, earliness, player_id) < (?, ?, ?) "
                  "ORDER BY best_score DESC, earliness DESC, player_id DESC LIMIT ?",
                  s.tournamentId, s.score, s.earliness, s.playerId, count);
}

// The game asks again every second until it sees its own row, so a player who has not entered gets one too: after the
// last entrant, but never as the leader of an empty board.
QJsonValue GetLeaderboardAroundPlayer(Call& call)
{
    const Board board = RequestedBoard(call);
    const Row me = call.db.One("SELECT id, display_name, avatar, best_score, earliness, rounds FROM players "
                               "LEFT JOIN entries ON tournament_id = ? AND player_id = id WHERE id = ?",
                               board.tournamentId, call.caller.playerId);
    const bool entered = me.Int("rounds") > 0;
    // Entries start at score 0 and never fall, so -1 places a player without an entry behind every
    // entrant.
    const Standing standing{board.tournamentId, entered ? me.Int("best_score") : -1, me.Int("earliness"),
                            me.Text("id")};
    // On an empty board the count is 0, and the 1 makes such a player second.
    const qint64 position = std::max<qint64>(CountAhead(call.db, standing), entered ? 0 : 1);

    std::vector<Row> rows = RowsAhead(call.db, standing, board.maxRows / 2);
    // Worked out before the player's own row is added. With maxRows 10 and position 20, five rows
    // ahead make the first position 15, the player follows at 20, and four rows are left for those
    // behind.
    const qint64 firstPosition = position - std::ssize(rows);
    std::ranges::reverse(rows);
    rows.push_back(me);
    std::ranges::copy(RowsBehind(call.db, standing, board.maxRows - std::ssize(rows)), std::back_inserter(rows));
    return Reply(rows, firstPosition);
}

QJsonValue GetFriendLeaderboard(Call& call)
{
    const Board board = RequestedBoard(call);
    const QString& playerId = call.caller.playerId;
    // Positions count within the circle of friends, not the whole board. UNION adds the player and
    // drops duplicates; whoever has no entry in the tournament is left out, the player included.
    return Reply(
        call.db.All("SELECT id, display_name, avatar, best_score FROM "
                    "(SELECT i.player_id AS friend_id FROM social_friends f "
                    " JOIN identities i ON i.kind = 'facebook' AND i.subject = f.subject WHERE f.player_id = ? "
                    " UNION SELECT CAST(? AS TEXT)) AS circle "
                    "CROSS JOIN entries JOIN players ON id = player_id "
                    "WHERE tournament_id = ? AND player_id = friend_id "
                    "ORDER BY best_score DESC, earliness DESC, player_id DESC LIMIT ?",
                    playerId, playerId, board.tournamentId, board.maxRows),
        0);
}

} // namespace

Routes LeaderboardRoutes()
{
    return {
        {Family::Client, "GetLeaderboard", Access::Player, Effect::Reads, GetLeaderboard},
        {Family::Client, "GetLeaderboardAroundPlayer", Access::Player, Effect::Reads, GetLeaderboardAroundPlayer},
        {Family::Client, "GetFriendLeaderboard", Access::Player, Effect::Reads, GetFriendLeaderboard},
    };
}

} // namespace server
