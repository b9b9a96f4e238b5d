#pragma once

#include "platform/time/DateTime.h"
#include "services/notifications/GameNotification.h"
#include "services/notifications/NotificationHandlers.h"

#include <memory>

// Schedules and cancels local notifications. Whoever schedules one checks "ShowNotifications" first.
class NotificationManager {
public:
    static NotificationManager instance;

    // Whether the backend's push registration is over 14 days old.
    static bool ShouldRenewPushNotification();
    // In UTC.
    static DateTime LastPushNotificationRequest();
    static void SetLastPushNotificationRequest(DateTime utc);

    void Init();

    void ScheduleNotification(const QString& title, const QString& text, int notificationID, qint64 delayInSeconds);
    void CancelNotification(int notificationID) { notificationHandler->CancelNotification(notificationID); }
    // The same for one of the game's own, with its texts.
    void ScheduleNotification(GameNotification notification, qint64 delayInSeconds);
    void CancelNotification(GameNotification notification) { CancelNotification(static_cast<int>(notification)); }

    void RequestNotificationPermission() { notificationHandler->RequestNotificationPermission(); }
    void RevokeNotificationPermission() { notificationHandler->RevokePermission(); }

private:
    // Until `Init`, the one that does nothing.
    std::unique_ptr<INotificationHandler> notificationHandler = std::make_unique<NotificationHandlerIOS>();
};
