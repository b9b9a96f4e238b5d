/*
 * Reads and updates a player's own row in the database, and shows parts of it to other players.
 * Handlers act on the player of the login, except GetPlayerData, which takes a player id from the
 * call. GetAccountInfo and GetPlayerProfile only pass that login's id to AccountInfoOf and
 * ProfileOf, which other code can call with any id. Play counts aren't columns here: they are
 * parsed out of the cloud save text on each request, and CloudSave reduces them to plain numbers
 * before they leave the server.
 */
#include "server/accounts/Profiles.h"

#include "server/Clock.h"
#include "server/accounts/Segments.h"
#include "server/accounts/UserData.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace server {
namespace {

// The game shows no shorter name in its lists.
constexpr qsizetype MIN_NAME_LENGTH = 3;
// The length of the list that ModesPlayed returns, whatever the save holds.
constexpr qsizetype GAME_MODE_COUNT = 40;

// The game's cloud save: KEY§VALUE# for each preference. Its owner can write anything there, so whatever goes on to
// other players is checked first.
class CloudSave {
public:
    // Never fails: an entry without § gets an empty value, text after a second § is ignored, and
    // of two entries with the same key the later one wins. The # that ends the blob only adds an
    // empty key.
    explicit CloudSave(const QString& blob)
    {
        // "GOALS_COMPLETED§1,250#" becomes the key GOALS_COMPLETED with the value "1,250", which
        // Count turns into 1250. A missing key, a negative number, text that is no number and a
        // number beyond 32 bits all count as 0.
        for (const QString& entry : blob.split('#'))
            values[entry.section(u'§', 0, 0)] = entry.section(u'§', 1, 1);
    }

    // Some counts are stored with thousands separators.
    qint64 Count(const QString& key) const { return std::max(0, values.value(key).remove(',').toInt()); }

    // Passes the stored list on only if it consists of nothing but digits and commas, since it is
    // sent as text to other players. The result has exactly GAME_MODE_COUNT numbers: "7,2" becomes
    // 7,2 and 38 zeros, a longer list loses its tail, and a malformed one becomes 40 zeros.
    QString ModesPlayed() const
    {
        // Matches the whole string, not a part of it, and limits it to 100 numbers of at most nine
        // digits, so the split stays small.
        static const QRegularExpression counts(QRegularExpression::anchoredPattern("\\d{1,9}(,\\d{1,9}){0,99}"));
        const QString stored = values.value("ModesPlayedList");
        QStringList modes = counts.match(stored).hasMatch() ? stored.split(',') : QStringList();
        modes.resize(GAME_MODE_COUNT, "0");
        return modes.join(',');
    }

private:
    QHash<QString, QString> values;
};

QJsonValue GetAccountInfo(Call& call)
{
    return AccountInfoOf(call.db, call.caller.playerId);
}

QJsonValue GetPlayerProfile(Call& call)
{
    return ProfileOf(call.db, call.caller.playerId);
}

// The length is checked twice. The first check accepts short names and bounds the text as sent,
// blanks included; the second applies the minimum to what trimming leaves. "  ab  " has six
// characters, but only two remain, so it is refused. The reply carries the trimmed name, which can
// differ from the one sent.
QJsonValue UpdateUserTitleDisplayName(Call& call)
{
    const QString name = CheckedText(call.params.Name("displayName", 0, MAX_NAME_LENGTH).trimmed(), "displayName",
                                     MIN_NAME_LENGTH, MAX_NAME_LENGTH);
    call.db.Run("UPDATE players SET display_name = ? WHERE id = ?", name, call.caller.playerId);
    return QJsonObject{{"displayName", name}};
}

QJsonValue UpdateAvatarUrl(Call& call)
{
    // An empty text is allowed and clears the avatar.
    call.db.Run("UPDATE players SET avatar = ? WHERE id = ?", call.params.Line("avatarUrl", 0, MAX_AVATAR_LENGTH),
                call.caller.playerId);
    return Done();
}

QJsonValue RegisterForPush(Call& call)
{
    call.db.Run("UPDATE players SET push_token = ? WHERE id = ?", call.params.Line("deviceToken", 1, 4096),
                call.caller.playerId);
    return Done();
}

// Starts from the stored list of the player's friends and keeps those whose Facebook identity
// belongs to a player here. Friends without one drop out in the join, as do deleted accounts and
// the player's own.
QJsonValue GetFriendsList(Call& call)
{
    QJsonArray friends;
    for (const Row& row : call.db.All("SELECT p.id, p.display_name, p.avatar, i.label FROM social_friends f "
                                      "JOIN identities i ON i.kind = 'facebook' AND i.subject = f.subject "
                                      "JOIN players p ON p.id = i.player_id "
                                      "WHERE f.player_id = ? AND p.id <> f.player_id AND p.deleted = 0 "
                                      "ORDER BY i.label, p.id",
                                      call.caller.playerId)) {
        friends << QJsonObject{{"playFabId", row.Text("id")},
                               {"fullName", row.Text("label")},
                               {"displayName", row.Text("display_name")},
                               {"avatarUrl", row.Text("avatar")}};
    }
    return QJsonObject{{"friends", friends}};
}

// Serves another player's public card. Its route sets no playerKey, so the id may differ from the
// caller's; what is added to the reply is visible to any player with a login.
QJsonValue GetPlayerData(Call& call)
{
    const QString id = call.params.Line("playerID", 1, 64);
    const auto player = call.db.First("SELECT created_at, display_name, avatar, country FROM players WHERE id = ?", id);
    if (!player)
        throw Refusal{ACCOUNT_NOT_FOUND, "There is no such player."};
    const auto facebook = call.db.First("SELECT subject FROM identities WHERE player_id = ? AND kind = 'facebook'", id);

    const CloudSave save(UserValue(call.db, id, "data"));
    // Each count fits 32 bits but the sum may not, so it is added up in 64 bits and capped in the
    // reply: two counts of 1,500,000,000 give 2,147,483,647 instead of a negative number.
    const qint64 deals = save.Count("SingleHandsPlayed") + save.Count("TripleHandsPlayed") +
                         save.Count("FiveHandsPlayed") + save.Count("TenHandsPlayed");
    return QJsonObject{
        {"facebookID", facebook ? facebook->Text("subject") : QString()},
        {"displayName", player->Text("display_name")},
        {"avatarID", player->Text("avatar")},
        {"creationDate", QDateTime::fromMSecsSinceEpoch(player->Int("created_at"), Qt::UTC).toString(Qt::ISODate)},
        {"countryCode", player->Text("country")},
        {"gamesPlayed", std::min<qint64>(deals, std::numeric_limits<qint32>::max())},
        {"megaJackpotsWon", save.Count("MegaJackpotsWon")},
        {"tournamentHighestRank", save.Count("TournamentHighestRank")},
        {"tournamentTop100Reached", save.Count("TournamentTop100Reached")},
        {"goalsCompleted", save.Count("GOALS_COMPLETED")},
        {"modesPlayedList", save.ModesPlayed()},
    };
}

} // namespace

Routes ProfileRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Client, "GetAccountInfo", Player, Reads, GetAccountInfo},
        {Client, "GetPlayerProfile", Player, Reads, GetPlayerProfile},
        {Client, "UpdateUserTitleDisplayName", Player, Writes, UpdateUserTitleDisplayName},
        {Client, "UpdateAvatarUrl", Player, Writes, UpdateAvatarUrl},
        {Client, "RegisterForPush", Player, Writes, RegisterForPush},
        {Client, "GetFriendsList", Player, Reads, GetFriendsList},
        {Function, "GetPlayerData", Player, Reads, GetPlayerData},
    };
}

QJsonObject AccountInfoOf(Database& db, const QString& playerId)
{
    const Row player = db.One("SELECT created_at, display_name, avatar FROM players WHERE id = ?", playerId);
    return {{"created", player.Int("created_at")},
            {"displayName", player.Text("display_name")},
            {"avatarUrl", player.Text("avatar")}};
}

QJsonObject ProfileOf(Database& db, const QString& playerId)
{
    QJsonArray emails;
    for (const Row& row : db.All("SELECT address, verified FROM contact_emails WHERE player_id = ?", playerId))
        emails << QJsonObject{{"emailAddress", row.Text("address")}, {"verified", row.Flag("verified")}};

    const Row player = db.One("SELECT created_at, country FROM players WHERE id = ?", playerId);
    QJsonObject profile{{"created", player.Int("created_at")},
                        {"countryCode", player.Text("country")},
                        {"contactEmailAddresses", emails}};
    // The amount is in cents despite the key, so 499 means 4.99 dollars. A player who has spent
    // nothing gets no such key at all, rather than a zero.
    if (const qint64 cents = CentsSpent(db, playerId); cents > 0)
        profile["totalValueToDateInUSD"] = cents;
    return profile;
}

} // namespace server
