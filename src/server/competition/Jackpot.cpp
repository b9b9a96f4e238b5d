#include "server/competition/Jackpot.h"

#include "server/Clock.h"
#include "server/accounts/Profiles.h"
#include "server/competition/Winners.h"
#include "server/site/Title.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace server {
namespace {

// The game takes a pool that has not grown since its last poll for won, so the pool also grows with time.
constexpr qint64 DRIP_INTERVAL = 30 * SECOND;
constexpr qint64 MIN_DRIP = 5;
// The game compares pools in single precision. A pool shifted by this is two of its steps or more.
constexpr int VISIBLE_DRIP_SHIFT = 22;

// Eleven stakes of ten hands at the highest bet come to 5.5e10.
constexpr double MAX_CONTRIBUTION = 1e11;
// The game gives up on an unconfirmed win after a day.
constexpr qint64 MAX_REPORT_DELAY = DAY + HOUR;
constexpr qint64 TICKS_PER_MILLISECOND = 10'000;
constexpr qint64 TICKS_AT_1970 = 621'355'968'000'000'000;

struct Pool {
    qint64 coins;
    qint64 grownAt;
};

// The drip is worked out when the pool is read, so a poll writes nothing and every server sees the same pool.
Pool GrownPool(Database& db, qint64 now)
{
    const Row stored = db.One("SELECT pool, grown_at FROM jackpot");
    const qint64 coins = stored.Int("pool");
    const qint64 since = std::min(stored.Int("grown_at"), now);
    const qint64 drips = (now - since) / DRIP_INTERVAL;
    return {coins + drips * std::max(MIN_DRIP, coins >> VISIBLE_DRIP_SHIFT), since + drips * DRIP_INTERVAL};
}

void LockJackpot(Database& db)
{
    db.Lock("jackpot");
}

// The device's standard time in ticks, as text. With the player's id it names one win, however often that is sent.
QString ClaimKey(const Call& call)
{
    const QString key = call.params.Line("timestamp", 1, 19);
    if (key.toLongLong() <= 0)
        throw Refusal{INVALID_PARAMS, "\"timestamp\" must be a count of ticks."};
    return key;
}

Winner ClaimingWinner(const Call& call)
{
    return {.playerId = call.caller.playerId,
            .wonAt = call.now,
            .name = call.params.CleanName("playername", MAX_NAME_LENGTH),
            .mode = call.params.CleanName("gamemode", 64),
            .avatar = call.params.Line("avatar", 0, MAX_AVATAR_LENGTH)};
}

std::optional<Row> KnownWin(Call& call, const QString& key)
{
    return call.db.First("SELECT amount, new_pool FROM jackpot_wins WHERE player_id = ? AND claim_key = ?",
                         call.caller.playerId, key);
}

enum class PoolReset { No, Yes };

// Returns the pool after the win.
qint64 RecordWin(Call& call, const QString& key, const Winner& winner, PoolReset reset)
{
    qint64 pool = PoolAt(call.db, call.now);
    qint64 emptied = 0;
    if (reset == PoolReset::Yes) {
        emptied = std::exchange(pool, TitleCoins(call.db, JACKPOT_RESET_KEY));
        SetPool(call.db, pool, call.now);
    }
    call.db.Run("INSERT INTO jackpot_wins VALUES (?, ?, ?, ?, ?, ?)", winner.playerId, key, call.now, winner.amount,
                emptied, pool);
    AddWinner(call.db, WinnersList::Jackpot, winner);
    return pool;
}

QJsonValue ClaimReply(qint64 won, qint64 newPool)
{
    return QJsonObject{{"winamount", won}, {"newJackpot", newPool}};
}

QJsonValue CheckJackpot(Call& call)
{
    return PoolAt(call.db, call.now);
}

QJsonValue AddToJackpot(Call& call)
{
    const qint64 amount = std::llround(call.params.Number("amount", 1, MAX_CONTRIBUTION));
    LockJackpot(call.db);
    const Pool pool = GrownPool(call.db, call.now);
    SetPool(call.db, pool.coins + (pool.coins < MAX_POOL ? amount : 0), pool.grownAt);
    return Done();
}

QJsonValue Claim(Call& call)
{
    const QString key = ClaimKey(call);
    Winner winner = ClaimingWinner(call);
    LockJackpot(call.db);
    if (const auto known = KnownWin(call, key))
        return ClaimReply(known->Int("amount"), known->Int("new_pool"));

    winner.amount = PoolAt(call.db, call.now);
    return ClaimReply(winner.amount, RecordWin(call, key, winner, PoolReset::Yes));
}

// After three errors the game pays itself the pool, so a refusal has to look like a win of nothing.
QJsonValue RefuseClaim(Database& db, qint64 now)
{
    return ClaimReply(0, PoolAt(db, now));
}

// A win that the game has paid itself, because its claim got no answer.
QJsonValue AddPlayerToLeaderboard(Call& call)
{
    const QString key = ClaimKey(call);
    const qint64 reported = std::llround(call.params.NumberInText("winamount", 0, 2.0 * MAX_POOL));
    Winner winner = ClaimingWinner(call);
    LockJackpot(call.db);
    // A game that had never heard the pool paid itself nothing, so there is no winner and the pool stays.
    if (reported == 0 || KnownWin(call, key))
        return Done();

    const qint64 deviceTime = (key.toLongLong() - TICKS_AT_1970) / TICKS_PER_MILLISECOND - call.caller.utcOffset;
    const qint64 wonAt = std::clamp(deviceTime, call.now - MAX_REPORT_DELAY, call.now);
    // The pool only grows between resets, so back then it held no more than the next reset took out.
    const auto nextReset = call.db.First("SELECT emptied_pool FROM jackpot_wins WHERE won_at > ? AND emptied_pool > 0 "
                                         "ORDER BY won_at, emptied_pool DESC LIMIT 1",
                                         wonAt);
    winner.amount = std::min(reported, nextReset ? nextReset->Int("emptied_pool") : PoolAt(call.db, call.now));
    RecordWin(call, key, winner, nextReset ? PoolReset::No : PoolReset::Yes);
    return Done();
}

QJsonValue JackpotWinnerCheck(Call& call)
{
    const Row wins =
        call.db.One("SELECT COUNT(*) AS total FROM jackpot_wins WHERE player_id = ?", call.caller.playerId);
    return QJsonObject{{"jackpotsWon", wins.Int("total")}};
}

} // namespace

Routes JackpotRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Serverless, "CheckJackpot", Public, Reads, CheckJackpot},
        {Serverless, "AddToJackpot", Player, Writes, AddToJackpot},
        {Serverless, "AddPlayerToLeaderboard", Player, Writes, AddPlayerToLeaderboard, "playfabid"},
        {Endpoint, "PlayfabStage/RetrieveAndDestroyWin", Player, Writes, Claim, "playfabId", nullptr, RefuseClaim},
        {Function, "JackpotWinnerCheck", Player, Reads, JackpotWinnerCheck, "playerID"},
    };
}

void CreateJackpot(Database& db, qint64 now)
{
    db.Run("INSERT INTO jackpot VALUES (?, ?)", TitleCoins(db, JACKPOT_RESET_KEY), now);
}

qint64 PoolAt(Database& db, qint64 now)
{
    return GrownPool(db, now).coins;
}

void SetPool(Database& db, qint64 coins, qint64 now)
{
    LockJackpot(db);
    db.Run("UPDATE jackpot SET pool = ?, grown_at = ?", coins, now);
}

} // namespace server
