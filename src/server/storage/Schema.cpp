/*
 * Makes the tables of an empty database and takes those of an older one to the current version.
 * `CreateSchema` goes by the number in `schema_version`: a new database gets `TABLES`, which is
 * version 1, and then runs through the same `UPGRADES` as an old one, so both end with the same
 * tables. A further change therefore belongs in a new entry of `UPGRADES`, with `TABLES` left as
 * it is. `RunScript` cuts these texts at every ";", so none may stand inside a comment or a value.
 */
#include "server/storage/Schema.h"

#include <iterator>

namespace server {
namespace {

// The version that the last upgrade leads to, and the highest that `CreateSchema` accepts. It goes
// up by one with each new entry in `UPGRADES`.
constexpr qint64 SCHEMA_VERSION = 2;

// The first version; `UPGRADES` has the changes since. Times are milliseconds since 1970 UTC, amounts are whole coins,
// and flags are 0 or 1.
constexpr Sql TABLES = R"(
CREATE TABLE schema_version (version BIGINT NOT NULL);
CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE title_data (name TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE players (
    id TEXT PRIMARY KEY,
    created_at BIGINT NOT NULL,
    country TEXT NOT NULL,
    display_name TEXT NOT NULL DEFAULT '',
    avatar TEXT NOT NULL DEFAULT '',
    data_version BIGINT NOT NULL DEFAULT 0,
    ad_segment TEXT NOT NULL DEFAULT '',       -- an operator's choice, else derived
    purchase_segment TEXT NOT NULL DEFAULT '', -- likewise
    push_token TEXT NOT NULL DEFAULT '',
    platform_email TEXT NOT NULL DEFAULT '',
    banned INTEGER NOT NULL DEFAULT 0,
    deleted INTEGER NOT NULL DEFAULT 0,
    abandoned INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE identities (
    kind TEXT NOT NULL,
    subject TEXT NOT NULL,      -- a social user id, or the hash of a device's id and secret
    player_id TEXT NOT NULL,
    label TEXT NOT NULL,        -- the full name, or the device model
    install_hash TEXT NOT NULL, -- of a device's secret
    linked_at BIGINT NOT NULL,
    previous_player_id TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (kind, subject)
);
CREATE INDEX identities_by_player ON identities (player_id);
CREATE INDEX identities_by_install ON identities (install_hash);

CREATE TABLE social_friends (player_id TEXT NOT NULL, subject TEXT NOT NULL, PRIMARY KEY (player_id, subject));

CREATE TABLE logins (
    ticket_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL,
    install_hash TEXT NOT NULL,
    utc_offset BIGINT NOT NULL,
    expires_at BIGINT NOT NULL
);
CREATE INDEX logins_by_player ON logins (player_id);

CREATE TABLE user_data (
    player_id TEXT NOT NULL,
    read_only INTEGER NOT NULL,
    name TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (player_id, read_only, name)
);

CREATE TABLE player_statistics (
    player_id TEXT NOT NULL,
    name TEXT NOT NULL,
    value BIGINT NOT NULL,
    PRIMARY KEY (player_id, name)
);

CREATE TABLE purchases (
    player_id TEXT NOT NULL,
    transaction_id TEXT NOT NULL,
    product_id TEXT NOT NULL,
    cents BIGINT NOT NULL,
    PRIMARY KEY (player_id, transaction_id)
);

CREATE TABLE contact_emails (
    player_id TEXT PRIMARY KEY,
    address TEXT NOT NULL,
    token_hash TEXT NOT NULL UNIQUE,
    verified INTEGER NOT NULL DEFAULT 0,
    subscribed INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE outbox (player_id TEXT NOT NULL, written_at BIGINT NOT NULL, address TEXT NOT NULL, body TEXT NOT NULL);
CREATE INDEX outbox_by_player ON outbox (player_id);

CREATE TABLE tracked_users (
    facebook_id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    email TEXT NOT NULL,
    seen_at BIGINT NOT NULL
);

CREATE TABLE tournaments (
    id BIGINT PRIMARY KEY,
    mode BIGINT NOT NULL,
    starts_at BIGINT NOT NULL,
    ends_at BIGINT NOT NULL,
    next_starts_at BIGINT NOT NULL,
    round_coins BIGINT NOT NULL,
    round_length BIGINT NOT NULL,
    entry_costs TEXT NOT NULL,
    prizes TEXT NOT NULL,
    settled INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE entries (
    tournament_id BIGINT NOT NULL,
    player_id TEXT NOT NULL,
    rounds BIGINT NOT NULL,
    best_score BIGINT NOT NULL,
    earliness BIGINT NOT NULL, -- minus the time of that score, so that the whole ranking runs one way
    final_rank BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (tournament_id, player_id)
);
CREATE INDEX entries_by_rank ON entries (tournament_id, best_score, earliness, player_id);

CREATE TABLE latest_rounds (
    player_id TEXT PRIMARY KEY,
    tournament_id BIGINT NOT NULL DEFAULT 0,
    started_at BIGINT NOT NULL DEFAULT 0, -- when the start was last asked for
    ends_at BIGINT NOT NULL DEFAULT 0,
    score BIGINT NOT NULL DEFAULT 0,
    coins BIGINT NOT NULL DEFAULT 0,
    uploaded INTEGER NOT NULL DEFAULT 0,
    previous_score BIGINT NOT NULL DEFAULT 0,
    previous_coins BIGINT NOT NULL DEFAULT 0,
    data_version BIGINT NOT NULL DEFAULT 0,
    phase BIGINT NOT NULL -- where the calendar stood when data_version last jumped
);
CREATE INDEX latest_rounds_by_end ON latest_rounds (tournament_id, ends_at);

CREATE TABLE prizes (
    player_id TEXT NOT NULL,
    tournament_id BIGINT NOT NULL,
    coins BIGINT NOT NULL,
    announced INTEGER NOT NULL DEFAULT 0, -- a player record has carried it
    claimed_by TEXT NOT NULL DEFAULT '',  -- the claim's key, or the hash of the login's ticket
    claimed_at BIGINT NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, tournament_id)
);

CREATE TABLE jackpot (pool BIGINT NOT NULL, grown_at BIGINT NOT NULL);

CREATE TABLE jackpot_wins (
    player_id TEXT NOT NULL,
    claim_key TEXT NOT NULL,
    won_at BIGINT NOT NULL,
    amount BIGINT NOT NULL,
    emptied_pool BIGINT NOT NULL, -- 0 when the win was reported too late to reset the pool
    new_pool BIGINT NOT NULL,
    PRIMARY KEY (player_id, claim_key)
);
CREATE INDEX jackpot_wins_by_time ON jackpot_wins (won_at);

CREATE TABLE winners (
    list TEXT NOT NULL,
    number BIGINT NOT NULL,
    player_id TEXT NOT NULL,
    amount BIGINT NOT NULL,
    won_at BIGINT NOT NULL,
    name TEXT NOT NULL,
    mode TEXT NOT NULL,
    avatar TEXT NOT NULL,
    PRIMARY KEY (list, number)
);
CREATE INDEX winners_by_player ON winners (player_id);
)";

// Each takes a database from the version before it to its own, keeping the data.
constexpr Sql UPGRADES[] = {
    // 2: the board counts the players ahead by score.
    R"(
CREATE TABLE score_counts (
    tournament_id BIGINT NOT NULL,
    best_score BIGINT NOT NULL,
    players BIGINT NOT NULL, -- entrants with that best score
    PRIMARY KEY (tournament_id, best_score)
);
INSERT INTO score_counts SELECT tournament_id, best_score, COUNT(*) FROM entries GROUP BY tournament_id, best_score
)",
};
// Version 1 needs no upgrade, so version 2 has one entry and version 3 would have two. With too
// few, the loop in `CreateSchema` would read past the array; with too many, the last would never
// run.
static_assert(std::size(UPGRADES) == SCHEMA_VERSION - 1);

} // namespace

// The tables, the upgrades and the version number rely on the transaction around them. Both
// databases can roll back a CREATE TABLE, so a failure halfway leaves the database as it was and
// the next start can try again.
bool CreateSchema(Database& db)
{
    // Comes before the look at the tables. Two servers that start together on an empty PostgreSQL
    // database could otherwise both find nothing and both create. The second waits here until the
    // first has committed, then finds the tables made.
    db.Lock("schema");
    // This one table stands for all of them, since they are made in the same transaction.
    const bool created = !db.HasTable("schema_version");
    if (created) {
        db.RunScript(TABLES);
        // The number is 1, not `SCHEMA_VERSION`, because `TABLES` is the first version. With 2
        // here, the upgrade below would be skipped and a new database would have no
        // `score_counts`.
        db.Run("INSERT INTO schema_version VALUES (1)");
    }
    // `One` throws if the table has no row, so a database without a version is not taken for a new
    // one.
    const qint64 version = db.One("SELECT version FROM schema_version").Int("version");
    // A higher number comes from a newer program, whose tables this one does not know, and nothing
    // leads up from a number below 1. With `SCHEMA_VERSION` at 2, versions 1 and 2 pass while 0
    // and 3 throw. The check also keeps the index below within the array.
    if (version < 1 || version > SCHEMA_VERSION) {
        throw StorageError("The database has schema version " + std::to_string(version) + "; this program knows 1 to " +
                           std::to_string(SCHEMA_VERSION) + ".");
    }
    if (version < SCHEMA_VERSION) {
        // `UPGRADES[0]` leads to version 2, hence the minus one. A database at version 1 runs
        // entry 0 and is done; one at version 2 does not get here. The order matters, as each
        // upgrade expects the tables the one before it left. That first upgrade also counts the
        // entries already there: scores of 50, 50 and 80 in one tournament become two rows, with 2
        // players at 50 and 1 at 80.
        for (qint64 step = version; step < SCHEMA_VERSION; ++step)
            db.RunScript(UPGRADES[step - 1]);
        // The table has a single row, so no WHERE is needed. One update after the loop is enough,
        // because nobody sees the steps between before the commit.
        db.Run("UPDATE schema_version SET version = ?", SCHEMA_VERSION);
    }
    // True only for new tables; an upgraded database gives false.
    return created;
}

} // namespace server
