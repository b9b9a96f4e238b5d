/*
 * Keeps the devices of an account as a list that travels as JSON, and tells from their last load
 * times whether more than one is in use. Add renews or appends an entry, and IsCrossDevice judges
 * the result.
 */
#include "backend/save/DeviceIDLoginList.h"

#include "backend/functions/Json.h"
#include "foundation/time/DateParser.h"

#include <QJsonArray>

namespace {

constexpr qsizetype MAX_DEVICES = 30;
constexpr double RECENT_DAYS = 7;

} // namespace

std::optional<DeviceIDLoginList> DeviceIDLoginList::FromJSON(const QString& text)
{
    const auto json = Json::ParseObject(text);
    // Only text that is not an object gives nothing; an object without the array gives an empty
    // list.
    if (!json)
        return std::nullopt;
    DeviceIDLoginList list;
    for (const QJsonValue entry : json->value("deviceIDs").toArray())
        list.deviceIDs.append({entry["deviceID"].toString(), entry["loginDateTime"].toString()});
    return list;
}

QString DeviceIDLoginList::ToJSON() const
{
    QJsonArray entries;
    for (const auto& device : deviceIDs)
        entries.append(QJsonObject{{"deviceID", device.deviceID}, {"loginDateTime", device.loginDateTime}});
    return Json::ToText({{"deviceIDs", entries}});
}

void DeviceIDLoginList::Add(const QString& deviceID, DateTime now)
{
    bool known = false;
    for (auto& device : deviceIDs) {
        if (device.deviceID == deviceID) {
            device.loginDateTime = now.ToString();
            known = true;
        }
    }
    if (known)
        return;
    // A 31st device pushes out the first in the list, even if that one was used recently.
    deviceIDs.append({deviceID, now.ToString()});
    if (deviceIDs.size() > MAX_DEVICES)
        deviceIDs.removeFirst();
}

bool DeviceIDLoginList::IsCrossDevice(const QString& ownDeviceID, DateTime now) const
{
    const auto isInUse = [&](const DeviceIDLoginValueObject& device) {
        // An unreadable date counts as long ago. The own device counts whatever its date, so one
        // other device seen 6 days ago makes two, and one seen 8 days ago does not.
        const DateTime lastLoad = DateParser::TryParse(device.loginDateTime).value_or(DateTime::MinValue());
        return device.deviceID == ownDeviceID || (now - lastLoad).TotalDays() <= RECENT_DAYS;
    };
    return std::ranges::count_if(deviceIDs, isInUse) >= 2;
}
