#include "server/competition/Rounds.h"

#include "server/competition/Calendar.h"
#include "server/competition/Entries.h"

#include <limits>

namespace server {
namespace {

// A start this soon after another, with no upload between them, is a retry whose earlier reply was lost. It counts
// from the latest try, since the game waits half a minute for each.
constexpr qint64 START_REPEAT_TIME = MINUTE;
// The game keeps its own record unless ours has the higher version, and it also counts uploads that never arrive.
// News that it must not miss therefore raises the version by more than it can have counted.
constexpr qint64 VERSION_JUMP = 100'000;
// In place of the previous round's coins; no upload equals it.
constexpr qint64 NO_PREVIOUS_ROUND = -1;
constexpr double MAX_SCORE = std::numeric_limits<qint32>::max();
constexpr double MAX_COINS = 1e12;

struct Round {
    qint64 tournamentId;
    qint64 startedAt;
    qint64 endsAt;
    qint64 score;
    qint64 coins;
    bool uploaded;
    qint64 previousScore;
    qint64 previousCoins;
    qint64 dataVersion;

    bool IsOpenIn(const Tournament& tournament) const { return tournamentId == tournament.id && !tournament.settled; }
    bool IsRunning(const Tournament& tournament, qint64 now) const
    {
        return IsOpenIn(tournament) && now < endsAt && coins >= COINS_PER_HAND;
    }
};

// The caller's latest round; all zeros before the first. Its version jumps once for each settlement or new tournament
// that the player meets.
Round LatestRound(Call& call, const Tournament& tournament)
{
    const qint64 phase = 2 * tournament.id + tournament.settled;
    call.db.Run("INSERT INTO latest_rounds (player_id, phase) VALUES (?, ?) ON CONFLICT (player_id) "
                "DO UPDATE SET phase = excluded.phase, data_version = latest_rounds.data_version + ? "
                "WHERE latest_rounds.phase <> excluded.phase",
                call.caller.playerId, phase, VERSION_JUMP);
    const Row row = call.db.One("SELECT * FROM latest_rounds WHERE player_id = ?", call.caller.playerId);
    return {row.Int("tournament_id"),  row.Int("started_at"),     row.Int("ends_at"),
            row.Int("score"),          row.Int("coins"),          row.Flag("uploaded"),
            row.Int("previous_score"), row.Int("previous_coins"), row.Int("data_version")};
}

struct Entry {
    qint64 rounds = 0;
    qint64 bestScore = 0;
    qint64 finalRank = 0;
    bool prizeClaimed = false;
};

Entry EntryOf(Call& call, qint64 tournamentId)
{
    const auto row = call.db.First("SELECT rounds, best_score, final_rank, claimed_by FROM entries "
                                   "LEFT JOIN prizes USING (player_id, tournament_id) "
                                   "WHERE tournament_id = ? AND player_id = ?",
                                   tournamentId, call.caller.playerId);
    if (!row)
        return {};
    return {row->Int("rounds"), row->Int("best_score"), row->Int("final_rank"), !row->Text("claimed_by").isEmpty()};
}

// Adds every unclaimed prize to the record, with the rank that won the latest of them.
void AnnouncePrizes(Call& call, QJsonObject& record)
{
    const QString& playerId = call.caller.playerId;
    qint64 coins = 0;
    for (const Row& prize : call.db.All("SELECT coins, final_rank, best_score FROM prizes "
                                        "JOIN entries USING (player_id, tournament_id) "
                                        "WHERE player_id = ? AND claimed_by = '' ORDER BY tournament_id",
                                        playerId)) {
        coins += prize.Int("coins");
        record["finalRank"] = prize.Int("final_rank");
        record["finalScore"] = prize.Int("best_score");
    }
    record["prize"] = coins;
    if (coins > 0)
        call.db.Run("UPDATE prizes SET announced = 1 WHERE player_id = ? AND announced = 0", playerId);
}

QJsonValue PlayerRecord(Call& call, const Tournament& tournament)
{
    const Round round = LatestRound(call, tournament);
    const Entry entry = EntryOf(call, round.tournamentId);
    // The count of rounds sets the next fee, so an earlier tournament's must not show. Its id does, until the first
    // start: that is how the game knows that the player has no rank yet.
    const bool current = round.tournamentId == tournament.id;
    QJsonObject record{
        {"sessionActive", round.IsRunning(tournament, call.now)},
        {"score", current ? round.score : 0},
        {"coins", current ? round.coins : 0},
        {"endDate", round.endsAt},
        {"finishedSessions", current && !entry.prizeClaimed ? entry.rounds : 0},
        {"tournamentID", round.tournamentId},
        {"bestScore", current ? entry.bestScore : 0},
        {"finalRank", entry.finalRank},
        {"finalScore", entry.finalRank > 0 ? entry.bestScore : 0},
        {"dataVersion", round.dataVersion},
    };
    AnnouncePrizes(call, record);
    return record;
}

QJsonValue GetPlayerTournamentData(Call& call)
{
    return PlayerRecord(call, HeldTournament(call.db));
}

QJsonValue StartPlayerSession(Call& call)
{
    const Tournament tournament = HeldTournament(call.db);
    const Round last = LatestRound(call, tournament);
    if (last.IsRunning(tournament, call.now) && !last.uploaded && call.now - last.startedAt < START_REPEAT_TIME) {
        call.db.Run("UPDATE latest_rounds SET started_at = ? WHERE player_id = ?", call.now, call.caller.playerId);
        return PlayerRecord(call, tournament);
    }
    if (!IsActive(call.db, tournament, call.now))
        throw Refusal{TOURNAMENT_NOT_ACTIVE, "No tournament is running."};

    call.db.Run("UPDATE latest_rounds SET tournament_id = ?, started_at = ?, ends_at = ?, previous_score = score, "
                "previous_coins = ?, score = 0, coins = ?, uploaded = 0 WHERE player_id = ?",
                tournament.id, call.now, call.now + tournament.roundLength,
                last.tournamentId > 0 ? last.coins : NO_PREVIOUS_ROUND, tournament.roundCoins, call.caller.playerId);
    EnterRound(call.db, tournament.id, call.caller.playerId, call.now);
    return PlayerRecord(call, tournament);
}

// An upload that does not count still succeeds: the game sends its old record on many occasions.
QJsonValue UpdatePlayerSession(Call& call)
{
    const auto score = qint64(call.params.Number("score", 0, MAX_SCORE));
    const auto coins = qint64(call.params.Number("coins", 0, MAX_COINS));
    const Tournament tournament = HeldTournament(call.db);
    const Round round = LatestRound(call, tournament);

    const bool fromPreviousRound = !round.uploaded && score == round.previousScore && coins == round.previousCoins;
    // Only a win adds coins, and every win adds to the score.
    const bool overtaken = score < round.score || (score == round.score && coins > round.coins);
    if (!round.IsOpenIn(tournament) || fromPreviousRound || overtaken)
        return Done();

    const bool changed = score != round.score || coins != round.coins;
    call.db.Run("UPDATE latest_rounds SET score = ?, coins = ?, uploaded = 1, data_version = ? WHERE player_id = ?",
                score, coins, round.dataVersion + changed, call.caller.playerId);
    RaiseBestScore(call.db, tournament.id, call.caller.playerId, score, call.now);
    return Done();
}

qint64 CoinsClaimedBy(Call& call, const QString& claimant)
{
    qint64 coins = 0;
    for (const Row& prize :
         call.db.All("SELECT coins FROM prizes WHERE player_id = ? AND claimed_by = ?", call.caller.playerId, claimant))
        coins += prize.Int("coins");
    return coins;
}

// False when there is nothing to take. A prize that no record has carried yet stays, since the player has not seen it.
bool TakePrizes(Call& call, const QString& claimant)
{
    const QString& playerId = call.caller.playerId;
    const Tournament tournament = HeldTournament(call.db);
    const int claimed = call.db.Run("UPDATE prizes SET claimed_by = ?, claimed_at = ? "
                                    "WHERE player_id = ? AND announced = 1 AND claimed_by = ''",
                                    claimant, call.now, playerId);
    // Takes the prize off the player's other devices. During a round it would roll the credits back instead.
    if (claimed > 0 && !LatestRound(call, tournament).IsRunning(tournament, call.now))
        call.db.Run("UPDATE latest_rounds SET data_version = data_version + ? WHERE player_id = ?", VERSION_JUMP,
                    playerId);
    return claimed > 0;
}

bool MadeLatestClaim(Call& call, const QString& claimant)
{
    const auto latest = call.db.First("SELECT claimed_by FROM prizes WHERE player_id = ? AND claimed_by <> '' "
                                      "ORDER BY tournament_id DESC LIMIT 1",
                                      call.caller.playerId);
    return latest && latest->Text("claimed_by") == claimant;
}

// The game pays on every success, so a claim of nothing succeeds only as a repeat. A key names a claim beyond its
// login, for a game that was killed before it paid; without one, only the same login can repeat it.
QJsonValue ClaimPrize(Call& call)
{
    if (call.params.Has("claimKey")) {
        const QString claimant = "key " + call.params.Line("claimKey", 16, 64);
        if (CoinsClaimedBy(call, claimant) == 0)
            TakePrizes(call, claimant);
        if (const qint64 coins = CoinsClaimedBy(call, claimant); coins > 0)
            return QJsonObject{{"prize", coins}};
    } else if (TakePrizes(call, call.caller.ticketHash) || MadeLatestClaim(call, call.caller.ticketHash)) {
        return Done();
    }
    throw Refusal{NOTHING_TO_CLAIM, "There is no prize to claim."};
}

} // namespace

Routes RoundRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Function, "GetPlayerTournamentData", Player, Writes, GetPlayerTournamentData, "playerID", CatchUpCalendar},
        {Function, "StartPlayerSession", Player, Writes, StartPlayerSession, "playerID", CatchUpCalendar},
        {Function, "UpdatePlayerSession", Player, Writes, UpdatePlayerSession, "playerID", CatchUpCalendar},
        {Function, "ClaimPrize", Player, Writes, ClaimPrize, "playerID", CatchUpCalendar},
    };
}

} // namespace server
