/*
 * Does the platform side of notifications. For Android and Fire OS it schedules through the system
 * and registers for push once Firebase is ready; for iOS it opens the app's settings and reports
 * the authorization. The backend is reached only through `ServiceHooks`, so a registration or a
 * statistic gets there only if those hooks are connected.
 */
#include "services/notifications/NotificationHandlers.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PushMessaging.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/ServiceHooks.h"

namespace {

constexpr auto CHANNEL = "0";
constexpr int HIGH_IMPORTANCE = 4;

void RegisterForPush()
{
    ServiceHooks::OnRegisterForPush.Invoke();
}

} // namespace

void NotificationHandlerAndroid::ScheduleNotification(const QString& title, const QString& text, int notificationID,
                                                      qint64 delayInSeconds)
{
    // A request made before Firebase is ready is dropped, not queued, and the caller gets no sign
    // of it.
    if (!FirebaseInitializer::isInitialized)
        return;
    // Android 8 and later show a notification only if its channel exists, so the channel comes
    // before the scheduling.
    LocalNotifications::Get().RegisterChannel({CHANNEL, "Default Channel", "Generic notifications", HIGH_IMPORTANCE});
    Log::Info("ScheduleNotification: " + text + QString(" / %1 / %2").arg(notificationID).arg(delayInSeconds));
    // The delay counts from now on the device clock: 4 at 12:00:00 fires at 12:00:04.
    // `CancelNotification` finds the notification by this same id.
    LocalNotifications::Get().Schedule({.id = notificationID,
                                        .channel = CHANNEL,
                                        .title = title,
                                        .text = text,
                                        .smallIcon = "default_icon",
                                        .color = QColor(230, 20, 0),
                                        .fireTime = DeviceClock::Now().AddSeconds(static_cast<double>(delayInSeconds)),
                                        .dismissedWhenTapped = true,
                                        .intentData = QString::number(notificationID)});
}

void NotificationHandlerAndroid::CancelNotification(int notificationID)
{
    LocalNotifications::Get().Cancel(notificationID);
}

void NotificationHandlerAndroid::RequestNotificationPermission()
{
    if (Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 0)
        return;
    // Only the system's question depends on this; the push registration and the token request
    // follow in either case.
    if (!LocalNotifications::Get().HasPermission())
        LocalNotifications::Get().RequestPermission();
    FirebaseInitializer::WhenInitialized(&RegisterForPush);
    PushMessaging::Get().RequestToken();
}

// Ends push only: the system's permission and the notifications already scheduled are not touched
// here.
void NotificationHandlerAndroid::RevokePermission()
{
    ServiceHooks::OnUnregisterFromPush.Invoke();
}

void NotificationHandlerIOS::OpenAppSettings()
{
    if (CurrentPlatform::Is(CurrentPlatform::IOS))
        LocalNotifications::Get().OpenAppSettings();
}

void CheckNotificationAuthorization::Check()
{
    if (CurrentPlatform::Is(CurrentPlatform::IOS) && !updatedThisSession)
        UpdateStatistic(NotificationHandlerIOS::AuthorizationGranted);
}

void CheckNotificationAuthorization::UpdateStatistic(bool notificationsEnabled)
{
    // Returning here leaves the flag unset, so a later `Check` tries again. It also shields
    // `setStatistic`, which starts as an empty function and would throw if called; `isLoggedIn`
    // answers false by default.
    if (!ServiceHooks::isLoggedIn())
        return;
    LogManager::Log("UpdatePlayerStatistics: NotificationsAuthorization", 1);
    // The flag is set only in the completion callback, so a call that never completes leaves the
    // next check free to send again.
    ServiceHooks::setStatistic("NotificationsAuthorization", notificationsEnabled ? 1 : 0,
                               [] { updatedThisSession = true; });
}
