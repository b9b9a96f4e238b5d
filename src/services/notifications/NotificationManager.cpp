/*
 * Chooses the platform's handler in `Init` and passes schedules on to it, turning a game
 * notification into its texts and id on the way. Apart from that it keeps the time of the last
 * push request in the preferences, which the static methods reach without any handler.
 */
#include "services/notifications/NotificationManager.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/HandlerCreator.h"

NotificationManager NotificationManager::instance;

// Only reads: whoever renews must store the new time, or the answer stays true. After a request on
// 1 March at 10:00, renewal falls due once 15 March, 10:00 has passed.
bool NotificationManager::ShouldRenewPushNotification()
{
    constexpr int RENEWAL_DAYS = 14;
    return Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 1 &&
           LastPushNotificationRequest().AddDays(RENEWAL_DAYS) < DeviceClock::UtcNow();
}

DateTime NotificationManager::LastPushNotificationRequest()
{
    const QString stored = Prefs::GetString(PlayerPrefKeys::LAST_TIME_REQUEST_PUSH_NOTICICATIONS);
    // Never requested counts as the earliest date, which makes a renewal due at once.
    return stored.isEmpty() ? DateTime::MinValue() : DateParser::Parse(stored);
}

// The time is written as passed, and `ShouldRenewPushNotification` compares it with `UtcNow`.
void NotificationManager::SetLastPushNotificationRequest(DateTime utc)
{
    Prefs::SetString(PlayerPrefKeys::LAST_TIME_REQUEST_PUSH_NOTICICATIONS, utc.ToString());
}

void NotificationManager::Init()
{
    // Holds functions, not handlers, so only the chosen handler is built. Every text that
    // `Platform` can return needs an entry, because `at` throws for a missing key.
    const HandlerTable<QString, INotificationHandler> handler{
        {CurrentPlatform::IOS, HandlerCreator<NotificationHandlerIOS>::Create<INotificationHandler>},
        {CurrentPlatform::ANDROID, HandlerCreator<NotificationHandlerAndroid>::Create<INotificationHandler>},
        {CurrentPlatform::FIREOS, HandlerCreator<NotificationHandlerAndroid>::Create<INotificationHandler>},
        {CurrentPlatform::EDITOR, HandlerCreator<NotificationHandlerIOS>::Create<INotificationHandler>},
    };
    notificationHandler = handler.at(CurrentPlatform::Platform())();
}

void NotificationManager::ScheduleNotification(const QString& title, const QString& text, int notificationID,
                                               qint64 delayInSeconds)
{
    notificationHandler->ScheduleNotification(title, text, notificationID, delayInSeconds);
}

void NotificationManager::ScheduleNotification(GameNotification notification, qint64 delayInSeconds)
{
    const NotificationTexts texts = TextsOf(notification);
    // The enumerator's number is the system id, 8 for `BucketFull`, so `CancelNotification` with
    // the same enumerator reaches this notification.
    ScheduleNotification(texts.title, texts.text, static_cast<int>(notification), delayInSeconds);
}
