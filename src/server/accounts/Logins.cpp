#include "server/accounts/Logins.h"

#include "server/Clock.h"
#include "server/accounts/ContactEmail.h"
#include "server/accounts/Profiles.h"
#include "server/api/Secrets.h"
#include "server/site/Settings.h"

#include <QRegularExpression>

#include <openssl/crypto.h>

namespace server {
namespace {

constexpr qint64 TICKET_LIFETIME = DAY;
// How long after moving to another account a device may still speak for its former one.
constexpr qint64 HANDOVER_TIME = 10 * MINUTE;
// With "Player #" in front, an id just fills the 20 characters that the game shows of a name.
constexpr qsizetype PLAYER_ID_DIGITS = 12;
constexpr qint64 MAX_UTC_OFFSET_SECONDS = 18 * HOUR / SECOND;

constexpr auto ANDROID = "android";
constexpr auto IOS = "ios";
constexpr auto APPLE = "apple";
constexpr auto FACEBOOK = "facebook";

struct Identity {
    QString kind;
    QString subject;
    QString label;
    QString installHash = {};
    QStringList friends = {};
};

QString DeviceSecret(const Call& call)
{
    return call.params.Line("deviceSecret", 32, 128);
}

// A device id can be guessed or copied, so it names an identity only together with the device's secret.
Identity DeviceIdentity(const Call& call)
{
    const QString secret = DeviceSecret(call);
    return {ANDROID, HashOf(call.params.Line("deviceId", 1, 128) + '\n' + secret),
            call.params.Line("deviceModel", 0, 128), HashOf(secret)};
}

Identity SocialIdentity(const Call& call, const char* kind)
{
    const QString token = call.params.Text("token", 0, 64 * 1024);
    // Not one of the token errors, which would make the game ask the player to sign in again and again.
    if (!call.sandbox)
        throw Refusal{SANDBOX_ONLY, "This server cannot check a social sign-in."};
    try {
        const Params claims = Params::Parse(token.toUtf8());
        return {kind, claims.Line("id", 1, 64), claims.Line("name", 0, 200), {}, claims.Texts("friends", 1000, 64)};
    } catch (const Refusal&) {
        throw Refusal{INVALID_AUTH_TOKEN, "The sign-in token cannot be read."};
    }
}

// The player whom the identity belongs to, or none. The answer holds to the end of the transaction.
QString LockedOwner(Database& db, const Identity& identity)
{
    db.Lock("identity " + identity.kind + identity.subject);
    const auto row =
        db.First("SELECT player_id FROM identities WHERE kind = ? AND subject = ?", identity.kind, identity.subject);
    return row ? row->Text("player_id") : QString();
}

void Attach(Call& call, const Identity& identity, const QString& playerId, const QString& formerOwner)
{
    if (formerOwner == playerId) {
        call.db.Run("UPDATE identities SET label = ? WHERE kind = ? AND subject = ?", identity.label, identity.kind,
                    identity.subject);
    } else {
        call.db.Run("DELETE FROM identities WHERE kind = ? AND subject = ?", identity.kind, identity.subject);
        call.db.Run("INSERT INTO identities VALUES (?, ?, ?, ?, ?, ?, ?)", identity.kind, identity.subject, playerId,
                    identity.label, identity.installHash, call.now, formerOwner);
    }

    if (identity.kind == FACEBOOK) {
        call.db.Run("DELETE FROM social_friends WHERE player_id = ?", playerId);
        for (const QString& subject : identity.friends)
            call.db.Run("INSERT INTO social_friends VALUES (?, ?) ON CONFLICT DO NOTHING", playerId, subject);
    }
}

QString CreatePlayer(Call& call, const QString& deviceRegion)
{
    static const QRegularExpression twoCapitals("^[A-Z]{2}$");
    QString country = ValueOf(call.db, SETTING_COUNTRY);
    if (country.isEmpty() && twoCapitals.match(deviceRegion).hasMatch())
        country = deviceRegion;

    for (;;) {
        const QString id = RandomHex(PLAYER_ID_DIGITS).toUpper();
        if (call.db.Run("INSERT INTO players (id, created_at, country) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", id,
                        call.now, country))
            return id;
    }
}

QJsonValue LogIn(Call& call, const Identity& identity)
{
    const QString installHash = HashOf(DeviceSecret(call));
    const QString region = call.params.Line("region", 0, 3);
    const qint64 utcOffset = call.params.Integer("utcOffset", -MAX_UTC_OFFSET_SECONDS, MAX_UTC_OFFSET_SECONDS) * SECOND;

    const QString owner = LockedOwner(call.db, identity);
    const QString playerId = owner.isEmpty() ? CreatePlayer(call, region) : owner;
    RequireGoodStanding(call.db, playerId);
    Attach(call, identity, playerId, owner);
    call.db.Run("UPDATE players SET abandoned = 0 WHERE id = ? AND abandoned = 1", playerId);

    const QString ticket = NewSecret();
    call.db.Run("DELETE FROM logins WHERE player_id = ? AND expires_at <= ?", playerId, call.now);
    call.db.Run("INSERT INTO logins VALUES (?, ?, ?, ?, ?)", HashOf(ticket), playerId, installHash, utcOffset,
                call.now + TICKET_LIFETIME);
    return QJsonObject{
        {"playFabId", playerId},
        {"entityId", playerId},
        {"entityType", "player"},
        {"ticket", ticket},
        {"accountInfo", AccountInfoOf(call.db, playerId)},
        {"playerProfile", ProfileOf(call.db, playerId)},
    };
}

QJsonValue LoginWithAndroidDeviceID(Call& call)
{
    return LogIn(call, DeviceIdentity(call));
}

QJsonValue LoginWithFacebook(Call& call)
{
    return LogIn(call, SocialIdentity(call, FACEBOOK));
}

QJsonValue LoginWithApple(Call& call)
{
    return LogIn(call, SocialIdentity(call, APPLE));
}

QJsonValue LinkAndroidDeviceID(Call& call)
{
    const Identity device = DeviceIdentity(call);
    Attach(call, device, call.caller.playerId, LockedOwner(call.db, device));
    return Done();
}

QJsonValue LinkSocial(Call& call, const char* kind)
{
    const Identity identity = SocialIdentity(call, kind);
    const QString& playerId = call.caller.playerId;
    const QString owner = LockedOwner(call.db, identity);
    if (!owner.isEmpty() && owner != playerId)
        throw Refusal{LINKED_ACCOUNT_ALREADY_CLAIMED, "That sign-in belongs to another account."};
    if (owner.isEmpty() &&
        call.db.First("SELECT 1 FROM identities WHERE player_id = ? AND kind = ?", playerId, identity.kind))
        throw Refusal{ACCOUNT_ALREADY_LINKED, "This account already has another such sign-in."};
    Attach(call, identity, playerId, owner);
    return Done();
}

QJsonValue LinkFacebookAccount(Call& call)
{
    return LinkSocial(call, FACEBOOK);
}

QJsonValue LinkApple(Call& call)
{
    return LinkSocial(call, APPLE);
}

// The game unlinks until this fails.
QJsonValue Unlink(Call& call)
{
    const QString kind = call.params.Line("kind", 1, 16);
    if (!QStringList{ANDROID, IOS, APPLE, FACEBOOK}.contains(kind))
        throw Refusal{INVALID_PARAMS, "There is no such kind of identity."};
    // Shedding the identities of a banned account would be a way round the ban.
    RequireGoodStanding(call.caller.banned, false);

    const QString& playerId = call.caller.playerId;
    const auto linked =
        call.db.First("SELECT subject FROM identities WHERE player_id = ? AND kind = ?", playerId, kind);
    if (!linked)
        throw Refusal{ACCOUNT_NOT_LINKED, "No such identity is linked."};
    call.db.Run("DELETE FROM identities WHERE kind = ? AND subject = ? AND player_id = ?", kind,
                linked->Text("subject"), playerId);
    if (kind == FACEBOOK)
        call.db.Run("DELETE FROM social_friends WHERE player_id = ?", playerId);
    return Done();
}

// Only a mark, which the next login lifts: the player has yet to choose which of the two saves to keep.
QJsonValue DeactivateAbandonedAccount(Call& call)
{
    const QString oldId = call.params.Line("playerID", 1, 64);
    const bool sameDevice = call.db
                                .First("SELECT 1 FROM identities WHERE install_hash = ? "
                                       "AND (player_id = ? OR (previous_player_id = ? AND linked_at > ?))",
                                       call.caller.installHash, oldId, oldId, call.now - HANDOVER_TIME)
                                .has_value();
    if (!sameDevice || oldId == call.caller.playerId)
        throw Refusal{NOT_AUTHORIZED, "This device has not just left that account."};
    call.db.Run("UPDATE players SET abandoned = 1 WHERE id = ?", oldId);
    return QJsonObject{{"deactivated", oldId}};
}

// Erases what is personal. The login stays, since the game goes on to unlink the identities.
QJsonValue SetDeleteAccountFlag(Call& call)
{
    const QString& playerId = call.caller.playerId;
    call.db.Run("UPDATE players SET deleted = 1, display_name = '', avatar = '', country = '', push_token = '', "
                "platform_email = '' WHERE id = ?",
                playerId);
    call.db.Run("UPDATE winners SET name = '', avatar = '' WHERE player_id = ?", playerId);
    call.db.Run("DELETE FROM user_data WHERE player_id = ?", playerId);
    call.db.Run("DELETE FROM outbox WHERE player_id = ?", playerId);
    call.db.Run("DELETE FROM tracked_users WHERE facebook_id IN "
                "(SELECT subject FROM identities WHERE player_id = ? AND kind = 'facebook')",
                playerId);
    ForgetContactEmail(call.db, playerId);
    return QJsonObject{{"deleted", playerId}};
}

// The texts of a form's fields, each required.
QString FormField(const Call& call, const char* name)
{
    constexpr qsizetype MAX_FIELD = 64 * 1024;
    const QString value = call.params.Has(name) ? call.params.Text(name, 0, MAX_FIELD) : QString();
    if (value.isEmpty())
        throw Refusal{INVALID_REQUEST, QString("The form has no %1.").arg(name)};
    return value;
}

bool SameSecret(const QString& given, const QString& expected)
{
    // Compared as digests, which are of one length, in a time that does not tell how much of the secret was right.
    const QString a = HashOf(given);
    const QString b = HashOf(expected);
    return !expected.isEmpty() && CRYPTO_memcmp(a.constData(), b.constData(), a.size() * sizeof(QChar)) == 0;
}

// Stands in for Sign in with Apple's token revocation, which the game calls when an account is deleted. It holds the
// client to what the real service does: its id must be the game's, its secret the one that the title data hands the
// game ("AppleJWT"), and there must be a token. A token that names no sign-in counts as revoked already, as with any
// OAuth revocation, so the answer to a good client is always 200 and an empty body.
QJsonValue RevokeAppleToken(Call& call)
{
    if (!call.sandbox)
        throw Refusal{SANDBOX_ONLY, "This server cannot revoke a Sign in with Apple token."};
    const QString clientId = FormField(call, "client_id");
    const QString secret = FormField(call, "client_secret");
    FormField(call, "token");

    const auto published = call.db.First("SELECT value FROM title_data WHERE name = 'AppleJWT'");
    if (clientId != ValueOf(call.db, SETTING_APPLE_CLIENT_ID) ||
        !SameSecret(secret, published ? published->Text("value") : QString()))
        throw Refusal{INVALID_CLIENT, "The client id or the client secret is wrong."};
    return QString();
}

} // namespace

Routes LoginRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Client, "LoginWithAndroidDeviceID", Public, Writes, LoginWithAndroidDeviceID},
        {Client, "LoginWithFacebook", Public, Writes, LoginWithFacebook},
        {Client, "LoginWithApple", Public, Writes, LoginWithApple},
        {Client, "LinkAndroidDeviceID", Player, Writes, LinkAndroidDeviceID},
        {Client, "LinkFacebookAccount", Player, Writes, LinkFacebookAccount},
        {Client, "LinkApple", Player, Writes, LinkApple},
        {Client, "Unlink", AnyLogin, Writes, Unlink},
        {Function, "DeactivateAbandonedAccount", Player, Writes, DeactivateAbandonedAccount},
        {Function, "SetDeleteAccountFlag", AnyLogin, Writes, SetDeleteAccountFlag, "playerID"},
        {Form, "auth/revoke", Public, Reads, RevokeAppleToken},
    };
}

Caller Authenticate(Database& db, const QString& ticket, qint64 now)
{
    const QString hash = HashOf(ticket);
    const auto login = db.First("SELECT player_id, install_hash, utc_offset, banned, deleted FROM logins "
                                "JOIN players ON id = player_id WHERE ticket_hash = ? AND expires_at > ?",
                                hash, now);
    if (!login)
        throw Refusal{NOT_AUTHENTICATED, "The login is missing or has expired."};
    return {login->Text("player_id"),    hash,
            login->Text("install_hash"), login->Int("utc_offset"),
            login->Flag("banned"),       login->Flag("deleted")};
}

void RequireGoodStanding(bool banned, bool deleted)
{
    if (banned)
        throw Refusal{ACCOUNT_BANNED, "This account is banned."};
    if (deleted)
        throw Refusal{ACCOUNT_DELETED, "This account was deleted."};
}

void RequireGoodStanding(Database& db, const QString& playerId)
{
    const Row player = db.One("SELECT banned, deleted FROM players WHERE id = ?", playerId);
    RequireGoodStanding(player.Flag("banned"), player.Flag("deleted"));
}

void LockPlayer(Database& db, const QString& playerId)
{
    db.Lock("player " + playerId);
}

} // namespace server
