/*
 * Separates what the notification manager asks for from how a platform does it. The manager holds
 * one handler and forwards to it, while the authorization check stands apart and is run by the
 * tracker after the app gains focus.
 */
#pragma once

#include <QString>

class INotificationHandler {
public:
    // The manager deletes its handler through this type, which requires a virtual destructor.
    virtual ~INotificationHandler() = default;

    virtual void ScheduleNotification(const QString& title, const QString& text, int notificationID,
                                      qint64 delayInSeconds) = 0;
    virtual void CancelNotification(int notificationID) = 0;
    virtual void RequestNotificationPermission() = 0;
    virtual void RevokePermission() = 0;
};

// Serves Fire OS as well as Android.
class NotificationHandlerAndroid : public INotificationHandler {
public:
    void ScheduleNotification(const QString& title, const QString& text, int notificationID,
                              qint64 delayInSeconds) override;
    void CancelNotification(int notificationID) override;
    void RequestNotificationPermission() override;
    void RevokePermission() override;
};

// The game sends no notifications on iOS or in the editor.
class NotificationHandlerIOS : public INotificationHandler {
public:
    // The value that `Check` reports.
    static inline bool AuthorizationGranted = true;
    static inline bool AuthorizationNotAsked = true;
    static inline bool AuthorizationDenied = false;

    // Does nothing but on iOS.
    static void OpenAppSettings();

    // With empty bodies in place of a null handler, the manager can forward calls without a test,
    // even before its `Init`.
    void ScheduleNotification(const QString&, const QString&, int, qint64) override {}
    void CancelNotification(int) override {}
    void RequestNotificationPermission() override {}
    void RevokePermission() override {}
};

// Tells the backend, once for each run, whether iOS allows notifications.
struct CheckNotificationAuthorization {
    // Shared by the whole process; once true, `Check` sends nothing more in this run.
    static inline bool updatedThisSession = false;

    static void Check();
    static void UpdateStatistic(bool notificationsEnabled);
};
