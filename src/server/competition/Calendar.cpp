/*
 * Moves one chain of tournaments forward as calls come in. CatchUpCalendar asks StepIsDue whether
 * the newest tournament must be settled or replaced; under the calendar lock, Settle fixes ranks
 * and prizes, while Successor and OpenTournament add the next row. The newest row is the state
 * that decides each step, so opening waits for settling. HeldTournament reads it under a shared
 * lock that keeps both steps out.
 */
#include "server/competition/Calendar.h"

#include "server/competition/Winners.h"
#include "server/site/Settings.h"

#include <algorithm>

namespace server {
namespace {

constexpr auto CALENDAR_LOCK = "calendar";

// Tournaments start on Mondays and Thursdays at noon UTC. 1970 began on a Thursday.
constexpr qint64 WEEK = 7 * DAY;
constexpr qint64 THURSDAY_NOON = 12 * HOUR;
constexpr qint64 MONDAY_NOON = 4 * DAY + 12 * HOUR;
// Between two tournaments: time for the last rounds to finish and for the result to be seen.
constexpr qint64 BREAK = HOUR;
// One that starts out of turn runs on to a later end rather than be shorter than this.
constexpr qint64 MIN_DURATION = DAY;
// A round's last upload leaves the device only when the round is over, and may need retries.
constexpr qint64 UPLOAD_GRACE = MINUTE;

// The last regular start at or before `time`, which may be `time` itself. Day 5 after 1970 began,
// a Tuesday at midnight, gives day 0.5 for Thursday and 4.5 for Monday, so Monday wins.
qint64 LatestStart(qint64 time)
{
    const auto latest = [time](qint64 weekly) { return time - (time - weekly + WEEK) % WEEK; };
    return std::max(latest(THURSDAY_NOON), latest(MONDAY_NOON));
}

// Strictly after `time`: at a start itself the remainder is 0 and that weekday moves on a full
// week, so Monday noon yields Thursday noon.
qint64 FirstStartAfter(qint64 time)
{
    const auto first = [time](qint64 weekly) { return time - (time - weekly + WEEK) % WEEK + WEEK; };
    return std::min(first(THURSDAY_NOON), first(MONDAY_NOON));
}

bool SwitchedOff(Database& db)
{
    return ValueOf(db, SETTING_TOURNAMENTS) == "off";
}

bool StepIsDue(Database& db, const Tournament& current, qint64 now)
{
    // The switch holds back only the opening; a tournament already under way is still settled.
    if (current.settled)
        return now >= current.nextStartsAt && !SwitchedOff(db);
    if (now < current.endsAt + UPLOAD_GRACE)
        return false;
    // A round begun just before the end runs past it, so settling waits for the last one and its
    // grace. A round ending four minutes after the tournament delays settling to minute five.
    return !db.First("SELECT 1 FROM latest_rounds WHERE tournament_id = ? AND ends_at > ? LIMIT 1", current.id,
                     now - UPLOAD_GRACE);
}

void Settle(Database& db, const Tournament& tournament)
{
    // The player id breaks the last ties, so no two entrants share a place. Prizes and winner are
    // looked up by this rank below, so it has to be written first.
    db.Run("UPDATE entries SET final_rank = ranked.place FROM "
           "(SELECT player_id, ROW_NUMBER() OVER (ORDER BY best_score DESC, earliness DESC, player_id DESC) AS place "
           " FROM entries WHERE tournament_id = ?) AS ranked "
           "WHERE tournament_id = ? AND entries.player_id = ranked.player_id",
           tournament.id, tournament.id);
    for (const PrizeBracket& bracket : tournament.PrizeBrackets()) {
        if (bracket.coins == 0)
            continue;
        db.Run("INSERT INTO prizes (player_id, tournament_id, coins) SELECT player_id, tournament_id, "
               "CAST(? AS BIGINT) FROM entries WHERE tournament_id = ? AND final_rank BETWEEN ? AND ?",
               bracket.coins, tournament.id, bracket.firstRank, bracket.lastRank);
    }

    const auto best =
        db.First("SELECT id, best_score, display_name, avatar FROM entries JOIN players ON id = player_id "
                 "WHERE tournament_id = ? AND final_rank = 1 AND best_score > 0",
                 tournament.id);
    if (best) {
        AddWinner(db, WinnersList::Tournament,
                  {best->Text("id"), best->Int("best_score"), tournament.endsAt, best->Text("display_name"),
                   TOURNAMENT_MODES[tournament.mode], best->Text("avatar")});
    }
    db.Run("UPDATE tournaments SET settled = 1, ends_at = ? WHERE id = ?", tournament.endsAt, tournament.id);
}

QJsonValue GetTournamentData(Call& call)
{
    const Tournament tournament = CurrentTournament(call.db);
    QJsonArray entryCosts;
    for (const qint64 cost : tournament.EntryCosts())
        entryCosts << cost;
    qint64 prizePool = 0;
    for (const PrizeBracket& bracket : tournament.PrizeBrackets())
        prizePool += (bracket.lastRank - bracket.firstRank + 1) * bracket.coins;

    return QJsonObject{
        {"isActive", IsActive(call.db, tournament, call.now)},
        {"id", tournament.id},
        {"startDate", tournament.startsAt},
        {"endDate", tournament.endsAt},
        {"nextTournamentStartDate", tournament.nextStartsAt},
        {"duration", std::max<qint64>(1, (tournament.endsAt - tournament.startsAt) / SECOND)},
        {"sessionCoins", tournament.roundCoins},
        {"sessionLength", double(tournament.roundLength) / MINUTE},
        {"gameModeID", tournament.mode},
        {"gameModeName", TOURNAMENT_MODES[tournament.mode]},
        {"nextGameModeName", TOURNAMENT_MODES[tournament.NextMode()]},
        {"prizePool", prizePool},
        {"prizePoolDataString", tournament.prizes},
        {"entryCosts", entryCosts},
        {"tournamentsDeactivated", SwitchedOff(call.db)},
        // A tournament is open from its first moment.
        {"startTournamentWarmupMinutes", 0},
    };
}

} // namespace

Routes CalendarRoutes()
{
    return {{Family::Function, "GetTournamentData", Access::Player, Effect::Reads, GetTournamentData, nullptr,
             CatchUpCalendar}};
}

Tournament CurrentTournament(Database& db)
{
    const Row row = db.One("SELECT * FROM tournaments ORDER BY id DESC LIMIT 1");
    return {
        .id = row.Int("id"),
        .mode = row.Int("mode"),
        .startsAt = row.Int("starts_at"),
        .endsAt = row.Int("ends_at"),
        .nextStartsAt = row.Int("next_starts_at"),
        .settled = row.Flag("settled"),
        .roundCoins = row.Int("round_coins"),
        .roundLength = row.Int("round_length"),
        .entryCosts = row.Text("entry_costs"),
        .prizes = row.Text("prizes"),
    };
}

Tournament HeldTournament(Database& db)
{
    // The lock comes before the read; the other way round, a settlement could slip in between and
    // leave the caller with a stale row.
    db.LockShared(CALENDAR_LOCK);
    return CurrentTournament(db);
}

bool IsActive(Database& db, const Tournament& tournament, qint64 now)
{
    return !tournament.settled && now < tournament.endsAt && !SwitchedOff(db);
}

void CreateCalendar(Database& db, qint64 now)
{
    OpenTournament(db, Successor({.mode = TOURNAMENT_MODES.size() - 1}, now));
}

void CatchUpCalendar(Database& db, qint64 now)
{
    // This check takes no lock, so a call with nothing to do stays cheap. The loop asks again
    // under the lock, because another call may have taken the step meanwhile.
    if (!StepIsDue(db, CurrentTournament(db), now))
        return;
    db.Write([&] {
        db.Lock(CALENDAR_LOCK);
        for (Tournament current; current = CurrentTournament(db), StepIsDue(db, current, now);) {
            // Missed tournaments are skipped, not replayed: after a month off, a call on Wednesday
            // opens the one due that Monday. If that one has ended as well, the next pass settles
            // it.
            if (current.settled)
                OpenTournament(db, Successor(current, std::max(current.nextStartsAt, LatestStart(now))));
            else
                Settle(db, current);
        }
    });
}

Tournament Successor(const Tournament& previous, qint64 start)
{
    Tournament next = previous;
    next.id = previous.id + 1;
    next.mode = previous.NextMode();
    next.startsAt = start;
    // Started on Wednesday at 11:00, it ends on Thursday at 11:00, exactly MIN_DURATION later.
    // Started any later that day, it would fall short, so it runs on to Monday at 11:00.
    next.nextStartsAt = NextStartAfter(start + MIN_DURATION);
    next.endsAt = next.nextStartsAt - BREAK;
    next.settled = false;
    return next;
}

qint64 NextStartAfter(qint64 end)
{
    // FirstStartAfter excludes its argument, so 1 is taken off to admit a start exactly BREAK
    // after the end: one that ends on Thursday at 11:00 is followed at noon.
    return FirstStartAfter(end + BREAK - 1);
}

Tournament CloseTournament(Database& db, qint64 now)
{
    db.Lock(CALENDAR_LOCK);
    Tournament current = CurrentTournament(db);
    if (!current.settled) {
        // One that is past its end and waiting for late rounds keeps the end it had.
        current.endsAt = std::min(current.endsAt, now);
        Settle(db, current);
    }
    return CurrentTournament(db);
}

void OpenTournament(Database& db, const Tournament& t)
{
    db.Run("INSERT INTO tournaments VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)", t.id, t.mode, t.startsAt, t.endsAt,
           t.nextStartsAt, t.roundCoins, t.roundLength, t.entryCosts, t.prizes);
}

} // namespace server
