/*
 * Takes a contact address from its entry through the mailed link to the reward for verifying it.
 * AddOrUpdateContactEmail stores the address with a token's hash and queues the mail;
 * FollowVerificationLink finds the row by that hash and hands over to VerifyContactEmail. Calls
 * that write for a logged-in player already run under the player's lock, but the link comes
 * without a login and must take the lock itself.
 */
#include "server/accounts/ContactEmail.h"

#include "server/accounts/Logins.h"
#include "server/accounts/UserData.h"
#include "server/api/Secrets.h"
#include "server/site/Title.h"

#include <QRegularExpression>

namespace server {
namespace {

constexpr qsizetype MAX_ADDRESS_LENGTH = 254;
constexpr auto BONUS_GUARD_KEY = "ReceivedEmailBonus";

QString Address(const Call& call, const QString& key)
{
    static const QRegularExpression shape(R"(^[^\s@<>,;]+@[^\s@<>,;]+\.[^\s@<>,;]+$)");
    const QString address = call.params.Line(key, 1, MAX_ADDRESS_LENGTH);
    if (!shape.match(address).hasMatch())
        throw Refusal{INVALID_PARAMS, QString("\"%1\" must be an e-mail address.").arg(key)};
    return address;
}

// An update that touched no row means that the player has no entry in contact_emails.
void RequireAddress(int changedRows)
{
    if (changedRows == 0)
        throw Refusal{INVALID_PARAMS, "The player has no contact address."};
}

QJsonValue AddOrUpdateContactEmail(Call& call)
{
    const QString address = Address(call, "emailAddress");
    const QString token = NewSecret();
    // The old row goes even if the address is the same, so an earlier link stops working and the
    // new address has to be verified afresh.
    ForgetContactEmail(call.db, call.caller.playerId);
    call.db.Run("INSERT INTO contact_emails (player_id, address, token_hash) VALUES (?, ?, ?)", call.caller.playerId,
                address, HashOf(token));
    // The mail carries the token itself, while contact_emails holds only its hash.
    call.db.Run("INSERT INTO outbox VALUES (?, ?, ?, ?)", call.caller.playerId, call.now, address,
                QString("Please confirm your address for Felmarsh: %1/verify?token=%2").arg(call.publicUrl, token));
    return Done();
}

QJsonValue RemoveContactEmail(Call& call)
{
    ForgetContactEmail(call.db, call.caller.playerId);
    return Done();
}

// Following the link again gives the same thanks but changes nothing, so a player who has
// unsubscribed since is not subscribed again.
QJsonValue FollowVerificationLink(Call& call)
{
    const QString hash = HashOf(call.params.Line("token", 1, 128));
    const auto find = [&] {
        if (const auto row = call.db.First("SELECT player_id, verified FROM contact_emails WHERE token_hash = ?", hash))
            return *row;
        throw Refusal{INVALID_PARAMS, "This link is no longer valid. Ask for a new one in the game's settings."};
    };
    // The first lookup only tells which player to lock.
    const QString playerId = find().Text("player_id");
    LockPlayer(call.db, playerId);
    // Looked up again: the address may have been replaced while this call waited for the lock.
    if (!find().Flag("verified"))
        VerifyContactEmail(call.db, playerId);
    return "Thank you! Your e-mail address is verified. You can return to Felmarsh.";
}

QJsonValue AddPlatformEmailToContacts(Call& call)
{
    call.db.Run("UPDATE players SET platform_email = ? WHERE id = ?", Address(call, "email"), call.caller.playerId);
    return Done();
}

// Only the caller's own address is looked up, so that nobody can find out who else plays.
QJsonValue GetUserSubscriptionState(Call& call)
{
    const auto row =
        call.db.First("SELECT subscribed FROM contact_emails WHERE player_id = ? AND address = ? AND verified = 1",
                      call.caller.playerId, call.params.Line("emailAddress", 0, MAX_ADDRESS_LENGTH));
    // An unverified address gets the same answer as an unknown one.
    if (!row)
        return "NotFound";
    return row->Flag("subscribed") ? "Subscribed" : "Unsubscribed";
}

} // namespace

Routes ContactEmailRoutes()
{
    using enum Family;
    using enum Access;
    using enum Effect;
    return {
        {Client, "AddOrUpdateContactEmail", Player, Writes, AddOrUpdateContactEmail},
        {Client, "RemoveContactEmail", Player, Writes, RemoveContactEmail},
        {Function, "AddPlatformEmailToContacts", Player, Writes, AddPlatformEmailToContacts},
        {Function, "GetUserSubscriptionState", Player, Reads, GetUserSubscriptionState},
        {Page, "verify", Public, Writes, FollowVerificationLink},
    };
}

void VerifyContactEmail(Database& db, const QString& playerId)
{
    RequireAddress(db.Run("UPDATE contact_emails SET verified = 1, subscribed = 1 WHERE player_id = ?", playerId));
    // The guard is kept with the player's data, not with the address, so a second address earns no
    // second bonus.
    if (UserValue(db, playerId, BONUS_GUARD_KEY) == "1")
        return;
    ChangeUserData(
        db, playerId, Scope::Writable,
        {{BONUS_GUARD_KEY, "1"}, {"GrabEvent_EmailCoins", QString::number(TitleCoins(db, EMAIL_COINS_KEY))}});
}

void Unsubscribe(Database& db, const QString& playerId)
{
    RequireAddress(db.Run("UPDATE contact_emails SET subscribed = 0 WHERE player_id = ?", playerId));
}

// Having no address is no error here, which lets AddOrUpdateContactEmail call it for a first
// address too.
void ForgetContactEmail(Database& db, const QString& playerId)
{
    db.Run("DELETE FROM contact_emails WHERE player_id = ?", playerId);
}

} // namespace server
