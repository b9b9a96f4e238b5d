#pragma once

#include "platform/services/LocalNotifications.h"

#include <QJsonObject>

// Keeps the schedule in a file of the profile, and shows what is due as a banner while the game runs.
class SandboxNotifications : public QObject, public LocalNotifications {
public:
    // Off, the device is one of those older ones that allow notifications without asking.
    static inline bool asksForPermission = true;

    SandboxNotifications();

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;

    bool HasPermission() override;
    void RequestPermission() override;
    void OpenAppSettings() override;

    std::optional<LocalNotification> TakeTappedNotification() override { return std::exchange(tapped, {}); }
    QMap<QString, QString> TakeLaunchExtras() override { return std::exchange(launchExtras, {}); }

private:
    struct State {
        bool allowed = false;
        int refusals = 0;
        QMap<int, LocalNotification> scheduled;
    };

    State& Kept();
    void Save();
    void AskForPermission();
    void DeliverDue();
    void ShowPushMessage(const QString& title, const QString& text, const QMap<QString, QString>& data);

    std::optional<State> state;
    bool changed = false;
    bool asking = false;
    std::optional<LocalNotification> tapped;
    QMap<QString, QString> launchExtras;
};
