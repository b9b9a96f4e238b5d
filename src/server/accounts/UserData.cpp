/*
 * Keeps each player's texts in one table, where a read_only flag separates what the player may
 * write from what the player may only read. The player's handlers reach ChangeUserData with the
 * writable scope alone, while other code can pass either. The data version in the player's row
 * counts changes to the writable part, so a client can tell whether its copy is out of date.
 */
#include "server/accounts/UserData.h"

namespace server {
namespace {

// Limits the keys of one call, and also the keys stored per player in each scope.
constexpr qsizetype MAX_KEYS = 64;
constexpr qsizetype MAX_KEY_LENGTH = 64;
constexpr qsizetype MAX_VALUE_LENGTH = 100'000;

qint64 DataVersion(Database& db, const QString& playerId)
{
    return db.One("SELECT data_version FROM players WHERE id = ?", playerId).Int("data_version");
}

QJsonObject AllValues(Call& call, Scope scope)
{
    QJsonObject data;
    for (const Row& row : call.db.All("SELECT name, value FROM user_data WHERE player_id = ? AND read_only = ?",
                                      call.caller.playerId, scope == Scope::ReadOnly))
        data[row.Text("name")] = row.Text("value");
    return data;
}

// Looks at writable data only, so UserValue and a GetUserData call with keys never return a
// read-only text.
std::optional<Row> Find(Database& db, const QString& playerId, const QString& key)
{
    return db.First("SELECT value FROM user_data WHERE player_id = ? AND read_only = 0 AND name = ?", playerId, key);
}

QJsonValue GetUserData(Call& call)
{
    const QStringList keys = call.params.Texts("keys", MAX_KEYS, MAX_KEY_LENGTH);
    // No keys means all of them. Otherwise a key that isn't stored is left out of the reply
    // instead of being returned empty.
    QJsonObject data = keys.isEmpty() ? AllValues(call, Scope::Writable) : QJsonObject();
    for (const QString& key : keys) {
        if (const auto row = Find(call.db, call.caller.playerId, key))
            data[key] = row->Text("value");
    }
    return QJsonObject{{"data", data}, {"dataVersion", DataVersion(call.db, call.caller.playerId)}};
}

QJsonValue GetUserReadOnlyData(Call& call)
{
    return QJsonObject{{"data", AllValues(call, Scope::ReadOnly)}};
}

QJsonValue UpdateUserData(Call& call)
{
    const Params data = call.params.Object("data");
    DataChanges changes;
    for (const QString& key : data.Keys()) {
        // Null has to be tested before the text is read, because Text refuses anything that isn't
        // a string. An empty string is kept as a value; only null removes the key.
        changes[CheckedText(key, "a key", 1, MAX_KEY_LENGTH)] =
            data.IsNull(key) ? std::nullopt : std::optional(data.Text(key, 0, MAX_VALUE_LENGTH));
    }
    return QJsonObject{{"dataVersion", ChangeUserData(call.db, call.caller.playerId, Scope::Writable, changes)}};
}

} // namespace

Routes UserDataRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Client, "GetUserData", Player, Reads, GetUserData},
        {Client, "GetUserReadOnlyData", Player, Reads, GetUserReadOnlyData},
        {Client, "UpdateUserData", Player, Writes, UpdateUserData},
    };
}

QString UserValue(Database& db, const QString& playerId, const QString& key)
{
    const auto row = Find(db, playerId, key);
    return row ? row->Text("value") : QString();
}

// Applies the changes first and counts afterwards, relying on the caller's transaction to undo
// them when the refusal is thrown.
qint64 ChangeUserData(Database& db, const QString& playerId, Scope scope, const DataChanges& changes)
{
    const Refusal tooMany{INVALID_PARAMS, QString("A player has at most %1 keys.").arg(MAX_KEYS)};
    // Bounds the number of statements before the first one runs.
    if (changes.size() > MAX_KEYS)
        throw tooMany;

    const bool readOnly = scope == Scope::ReadOnly;
    for (const auto& [key, value] : changes.asKeyValueRange()) {
        if (value) {
            db.Run("INSERT INTO user_data VALUES (?, ?, ?, ?) "
                   "ON CONFLICT (player_id, read_only, name) DO UPDATE SET value = excluded.value",
                   playerId, readOnly, key, *value);
        } else {
            db.Run("DELETE FROM user_data WHERE player_id = ? AND read_only = ? AND name = ?", playerId, readOnly, key);
        }
    }
    const Row stored =
        db.One("SELECT COUNT(*) AS total FROM user_data WHERE player_id = ? AND read_only = ?", playerId, readOnly);
    // Counting the result lets replacements and removals offset additions: with 64 keys stored,
    // removing one and adding another passes, while adding one alone makes 65 and is refused.
    if (stored.Int("total") > MAX_KEYS)
        throw tooMany;

    // The version rises once per call, however many keys change, and even if the set of changes is
    // empty. Read-only changes leave it as it is.
    if (!readOnly)
        db.Run("UPDATE players SET data_version = data_version + 1 WHERE id = ?", playerId);
    return DataVersion(db, playerId);
}

} // namespace server
