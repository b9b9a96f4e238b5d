#pragma once

#include "platform/time/DateTime.h"

#include <QList>

struct DeviceIDLoginValueObject {
    QString deviceID;
    QString loginDateTime;
};

// The devices that have loaded an account's data, in the order in which they first did.
struct DeviceIDLoginList {
    static std::optional<DeviceIDLoginList> FromJSON(const QString& text);
    QString ToJSON() const;

    // Notes a load. The list forgets its first device to make room.
    void Add(const QString& deviceID, DateTime now);
    // Whether a second device has been in use within a week.
    bool IsCrossDevice(const QString& ownDeviceID, DateTime now) const;

    QList<DeviceIDLoginValueObject> deviceIDs;
};
