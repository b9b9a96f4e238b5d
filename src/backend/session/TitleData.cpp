/*
 * Looks up configuration values by key and converts them on each call, so an unreadable value
 * affects only its own setting.
 */
#include "backend/session/TitleData.h"

#include "backend/functions/Json.h"
#include "platform/text/Format.h"

std::optional<QString> TitleData::Text(const QString& key) const
{
    // A key stored with empty text still has a value here; only a missing key has none.
    return values.contains(key) ? std::optional(values[key]) : std::nullopt;
}

std::optional<int> TitleData::Int(const QString& key) const
{
    return Format::ParseInt(values.value(key));
}

std::optional<double> TitleData::Double(const QString& key) const
{
    return Format::ParseDouble(values.value(key));
}

std::optional<QJsonObject> TitleData::Record(const QString& key) const
{
    return Json::ParseObject(values.value(key));
}
