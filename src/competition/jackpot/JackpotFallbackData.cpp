/*
 * Keeps at most one unconfirmed win in the preferences, as a JSON text. Writing a record replaces
 * the one before, and writing none leaves an empty text, which is read back as no record.
 */
#include "competition/jackpot/JackpotFallbackData.h"

#include "backend/functions/Json.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"

std::optional<JackpotFallbackData> JackpotFallbackData::LatestFallbackData()
{
    const QString stored = Prefs::GetString(PlayerPrefKeys::JackpotFallbackData);
    if (stored.isEmpty())
        return std::nullopt;

    const QJsonObject json = Json::ParseObject(stored).value_or(QJsonObject());
    const auto text = [&](const char* key) { return json[key].toString(); };
    // An unreadable text ends here too: it becomes an empty object, the missing timestamp counts
    // as 0, and so the record is far older than a day and is erased below.
    const DateTime claimed(Format::ParseInt64(text("timestamp")).value_or(0));
    if (KXTime::Now() - claimed >= TimeSpan::FromDays(1)) {
        SetLatestFallbackData(std::nullopt);
        return std::nullopt;
    }
    return JackpotFallbackData{text("playfabId"), text("winamount"), text("playername"),
                               text("gamemode"),  text("avatar"),    text("timestamp")};
}

void JackpotFallbackData::SetLatestFallbackData(const std::optional<JackpotFallbackData>& record)
{
    // LatestFallbackData looks for the player under this very key.
    Prefs::SetString(PlayerPrefKeys::JackpotFallbackData, record ? record->ToJson("playfabId") : QString());
}

QString JackpotFallbackData::ToJson(const char* playerKey) const
{
    return Json::Ordered({{playerKey, playfabId},
                          {"winamount", winamount},
                          {"playername", playername},
                          {"gamemode", gamemode},
                          {"avatar", avatar},
                          {"timestamp", timestamp}});
}
