/*
 * Keeps the claims of all players in one preference, as a JSON object from claim key to player and
 * details. The methods read it afresh, and changes write it back whole.
 */
#include "competition/claims/UnpaidClaims.h"

#include "backend/functions/Json.h"
#include "backend/identity/PlayFabUserData.h"
#include "platform/storage/Prefs.h"

void UnpaidClaims::Add(const Claim& claim) const
{
    QJsonObject claims = Read();
    claims[claim.key] = QJsonObject{{"player", PlayFabUserData::PlayFabID()}, {"details", claim.details}};
    Prefs::SetString(preference, Json::ToText(claims));
    Prefs::Commit();
}

bool UnpaidClaims::Remove(const QString& key) const
{
    QJsonObject claims = Read();
    // Only the first removal of a key finds it, so a caller that pays on true pays once.
    if (claims.take(key).isUndefined())
        return false;
    if (claims.isEmpty())
        Prefs::DeleteKey(preference);
    else
        Prefs::SetString(preference, Json::ToText(claims));
    return true;
}

std::optional<UnpaidClaims::Claim> UnpaidClaims::First() const
{
    const QJsonObject claims = Read();
    for (const QString& key : claims.keys()) {
        // Another player's claims are passed over and stay stored.
        if (claims[key]["player"] == PlayFabUserData::PlayFabID())
            return Claim{key, claims[key]["details"].toObject()};
    }
    return std::nullopt;
}

QJsonObject UnpaidClaims::Read() const
{
    return Json::ParseObject(Prefs::GetString(preference)).value_or(QJsonObject());
}
