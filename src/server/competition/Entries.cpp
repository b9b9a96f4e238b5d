/*
 * Writes entries together with `score_counts`, the number of entrants per score. A new entry, a
 * raised score and a withdrawal each change both tables, so a tournament's counts add up to its
 * entrants as long as both writes succeed or fail together.
 */
#include "server/competition/Entries.h"

namespace server {
namespace {

// Under PostgreSQL each count is a row that concurrent writes wait for. A move takes the lower score first, and
// scores only rise, so no two writes can wait for each other.
void Count(Database& db, qint64 tournamentId, qint64 score, qint64 change)
{
    db.Run("INSERT INTO score_counts VALUES (?, ?, ?) "
           "ON CONFLICT (tournament_id, best_score) DO UPDATE SET players = score_counts.players + excluded.players",
           tournamentId, score, change);
}

std::optional<qint64> BestScore(Database& db, qint64 tournamentId, const QString& playerId)
{
    const std::optional<Row> entry =
        db.First("SELECT best_score FROM entries WHERE tournament_id = ? AND player_id = ?", tournamentId, playerId);
    return entry ? std::optional(entry->Int("best_score")) : std::nullopt;
}

} // namespace

void EnterRound(Database& db, qint64 tournamentId, const QString& playerId, qint64 now)
{
    // The number of rows written tells a first round from a later one. `-now` is stored as
    // earliness, so that descending order puts the earlier player first.
    if (db.Run("INSERT INTO entries VALUES (?, ?, 1, 0, ?, 0) ON CONFLICT (tournament_id, player_id) DO NOTHING",
               tournamentId, playerId, -now) > 0) {
        Count(db, tournamentId, 0, 1);
    } else {
        db.Run("UPDATE entries SET rounds = rounds + 1 WHERE tournament_id = ? AND player_id = ?", tournamentId,
               playerId);
    }
}

void RaiseBestScore(Database& db, qint64 tournamentId, const QString& playerId, qint64 score, qint64 now)
{
    const std::optional<qint64> best = BestScore(db, tournamentId, playerId);
    // An equal score is turned away too, or repeating it would overwrite the earlier time and cost
    // the player their place.
    if (!best || *best >= score)
        return;
    db.Run("UPDATE entries SET best_score = ?, earliness = ? WHERE tournament_id = ? AND player_id = ?", score, -now,
           tournamentId, playerId);
    Count(db, tournamentId, *best, -1);
    Count(db, tournamentId, score, 1);
}

void Withdraw(Database& db, qint64 tournamentId, const QString& playerId)
{
    // The score is read before the row goes, since it names the count to lower.
    if (const std::optional<qint64> best = BestScore(db, tournamentId, playerId)) {
        db.Run("DELETE FROM entries WHERE tournament_id = ? AND player_id = ?", tournamentId, playerId);
        Count(db, tournamentId, *best, -1);
    }
}

qint64 CountScoresAbove(Database& db, qint64 tournamentId, qint64 score)
{
    // SUM over no rows is NULL, hence the 0 when nobody is above.
    return db
        .One("SELECT CAST(COALESCE(SUM(players), 0) AS BIGINT) AS total FROM score_counts WHERE tournament_id = ? AND "
             "best_score > ?",
             tournamentId, score)
        .Int("total");
}

} // namespace server
