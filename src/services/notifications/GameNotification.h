#pragma once

#include <QString>

// The game's local notifications, by the ids under which the system keeps them.
enum class GameNotification {
    GiftReady = 0,
    ComeBack = 1,
    BonusReminder = 2,
    Machines = 3,
    BucketFull = 8,
    BonusOnLeave = 9,
};

struct NotificationTexts {
    QString title;
    QString text;
};

// With emoji where the device can show them.
NotificationTexts TextsOf(GameNotification notification);
// What analytics calls a tap on the notification with this id; empty for one that the game does not send.
QString TapValueOf(int notificationID);
