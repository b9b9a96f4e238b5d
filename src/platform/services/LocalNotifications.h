#pragma once

#include "platform/core/Event.h"
#include "platform/services/Service.h"
#include "platform/time/DateTime.h"

#include <QColor>
#include <QMap>

#include <optional>

struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    int importance = 0;
};

struct LocalNotification {
    int id = 0;
    QString channel;
    QString title;
    QString text;
    QString smallIcon;
    QColor color;
    DateTime fireTime; // the device's local time
    bool dismissedWhenTapped = true;
    QString intentData;
};

// The system's notifications.
class LocalNotifications : public Service<LocalNotifications> {
public:
    // A notification was tapped while the game had the focus already.
    static inline Event<> OnTapped;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Replaces the one with the same id. It outlives the process.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;

    virtual bool HasPermission() = 0;
    virtual void RequestPermission() = 0;
    virtual void OpenAppSettings() = 0;

    // What brought the game to the front: a local notification, or a push message with its data fields.
    // Each is handed over once.
    virtual std::optional<LocalNotification> TakeTappedNotification() = 0;
    virtual QMap<QString, QString> TakeLaunchExtras() = 0;
};
