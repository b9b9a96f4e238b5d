#include "server/competition/Leaderboard.h"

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
    return {call.params.Integer("version", 0, MAX_INT), call.params.Integer("maxResultsCount", 1, MAX_ROWS)};
}

void Append(QJsonArray& page, const std::vector<Row>& rows, qint64 firstPosition)
{
    for (const Row& row : rows) {
        page << QJsonObject{{"playFabId", row.Text("id")},
                            {"displayName", row.Text("display_name")},
                            {"avatarUrl", row.Text("avatar")},
                            {"statValue", row.Int("best_score")},
                            {"position", firstPosition++}};
    }
}

// The skipping is done on the index alone; only the rows that are left are joined to their players.
QJsonArray Page(Database& db, qint64 tournamentId, qint64 start, qint64 count)
{
    QJsonArray page;
    if (count == 0)
        return page;
    Append(page,
           db.All("SELECT id, display_name, avatar, best_score FROM "
                  "(SELECT player_id, best_score, scored_at FROM entries WHERE tournament_id = ? "
                  " ORDER BY best_score DESC, scored_at, player_id LIMIT ? OFFSET ?) AS page "
                  "JOIN players ON id = player_id ORDER BY best_score DESC, scored_at, player_id",
                  tournamentId, count, start),
           start);
    return page;
}

QJsonValue Reply(const QJsonArray& page)
{
    return QJsonObject{{"leaderboard", page}};
}

QJsonValue GetLeaderboard(Call& call)
{
    const Board board = RequestedBoard(call);
    return Reply(Page(call.db, board.tournamentId, call.params.Integer("startPosition", 0, MAX_INT), board.maxRows));
}

// The game asks again every second until it sees its own row, so a player who has not entered gets one too: after the
// last entrant, but never as the leader of an empty board.
QJsonArray PageEndingInUnranked(Call& call, const Board& board, const Row& me)
{
    const qint64 entrants =
        call.db.One("SELECT COUNT(*) AS total FROM entries WHERE tournament_id = ?", board.tournamentId).Int("total");
    const qint64 shown = std::min(entrants, board.maxRows - 1);
    QJsonArray page = Page(call.db, board.tournamentId, entrants - shown, shown);
    Append(page, {me}, std::max<qint64>(entrants, 1));
    return page;
}

qint64 PositionOf(Database& db, qint64 tournamentId, const Row& entrant)
{
    const qint64 score = entrant.Int("best_score");
    const Row ahead = db.One("SELECT (SELECT COUNT(*) FROM entries WHERE tournament_id = ? AND best_score > ?) + "
                             "(SELECT COUNT(*) FROM entries WHERE tournament_id = ? AND best_score = ? "
                             " AND (scored_at, player_id) < (?, ?)) AS total",
                             tournamentId, score, tournamentId, score, entrant.Int("scored_at"), entrant.Text("id"));
    return ahead.Int("total");
}

QJsonValue GetLeaderboardAroundPlayer(Call& call)
{
    const Board board = RequestedBoard(call);
    const Row me = call.db.One("SELECT id, display_name, avatar, best_score, scored_at, rounds FROM players "
                               "LEFT JOIN entries ON tournament_id = ? AND player_id = id WHERE id = ?",
                               board.tournamentId, call.caller.playerId);
    if (me.Int("rounds") == 0)
        return Reply(PageEndingInUnranked(call, board, me));

    const qint64 position = PositionOf(call.db, board.tournamentId, me);
    if (board.maxRows > 1)
        return Reply(
            Page(call.db, board.tournamentId, std::max<qint64>(0, position - board.maxRows / 2), board.maxRows));

    // The usual question, "what is my rank?", needs no second walk down the board.
    QJsonArray page;
    Append(page, {me}, position);
    return Reply(page);
}

QJsonValue GetFriendLeaderboard(Call& call)
{
    const Board board = RequestedBoard(call);
    const QString& playerId = call.caller.playerId;
    QJsonArray page;
    Append(page,
           call.db.All("SELECT id, display_name, avatar, best_score FROM "
                       "(SELECT i.player_id AS friend_id FROM social_friends f "
                       " JOIN identities i ON i.kind = 'facebook' AND i.subject = f.subject WHERE f.player_id = ? "
                       " UNION SELECT CAST(? AS TEXT)) AS circle "
                       "CROSS JOIN entries JOIN players ON id = player_id "
                       "WHERE tournament_id = ? AND player_id = friend_id "
                       "ORDER BY best_score DESC, scored_at, player_id LIMIT ?",
                       playerId, playerId, board.tournamentId, board.maxRows),
           0);
    return Reply(page);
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
