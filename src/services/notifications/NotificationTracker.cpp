/*
 * Turns focus changes into reminders and analytics. Losing focus may schedule the bonus reminder;
 * gaining it reports how long the player was away, then a tapped notification, and two seconds
 * later runs the iOS authorization check. The preferences carry the time of the last focus and a
 * mark for the bonus event from one run to the next. `OnStart` asks for permission and listens for
 * taps.
 */
#include "services/notifications/NotificationTracker.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXNetwork.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/framework/SVB.h"
#include "services/framework/ServiceHooks.h"

namespace {

using Adjust = AnalyticsHandlerAdjust;

constexpr int LEAVE_REMINDER_SECONDS = 4;
constexpr double IOS_CHECK_SECONDS = 2;

struct Absence {
    int days;
    const char* type;
    // A reference, since a constexpr table can refer to a static QString but cannot copy one.
    const QString& token;
    const char* tokenName;
};

// Longest first, because the search takes the first row that fits. Ten days are 864,000 seconds:
// short of 14 days but past 7, so "1_week". In the opposite order every long absence would read as
// "24_hours".
constexpr Absence LONG_ABSENCES[] = {
    {28, "4_weeks", Adjust::NOTIFICATION_4_WEEKS, "NOTIFICATION_4_WEEKS"},
    {21, "3_weeks", Adjust::NOTIFICATION_3_WEEKS, "NOTIFICATION_3_WEEKS"},
    {14, "2_weeks", Adjust::NOTIFICATION_2_WEEKS, "NOTIFICATION_2_WEEKS"},
    {7, "1_week", Adjust::NOTIFICATION_1_WEEK, "NOTIFICATION_1_WEEK"},
    {3, "72_hours", Adjust::NOTIFICATION_72_HOURS, "NOTIFICATION_72_HOURS"},
    {2, "48_hours", Adjust::NOTIFICATION_48_HOURS, "NOTIFICATION_48_HOURS"},
    {1, "24_hours", Adjust::NOTIFICATION_24_HOURS, "NOTIFICATION_24_HOURS"},
};
// Its 0 days are never compared; `AbsenceOf` chooses it by other conditions.
constexpr Absence UNTIL_THE_BONUS{0, "bonus", Adjust::NOTIFICATION_COLLECT_BONUS, "NOTIFICATION_COLLECT_BONUS"};

void TrySet2HourNotificationOnLeave()
{
    if (Prefs::GetInt(PlayerPrefKeys::ShowNotifications) != 1)
        return;
    // Cancelled before the conditions are tested, so a reminder from an earlier leave does not
    // survive when they no longer hold.
    SVB::notifications.CancelNotification(GameNotification::BonusOnLeave);
    // A purchase or a rewarded ad can take the focus while the player is still in the game, so
    // neither counts as leaving.
    if (ServiceHooks::isGiftReady() && KXNetwork::InternetReachable && ServiceHooks::isLoggedIn() &&
        !SVB::purchase.isBusy && !SVB::ads.rewardedAdIsShowing)
        SVB::notifications.ScheduleNotification(GameNotification::BonusOnLeave, LEAVE_REMINDER_SECONDS);
}

// Null means there is nothing to report. An absence of a day or more counts by time alone; a
// shorter one needs both the mark and a ready gift.
const Absence* AbsenceOf(qint64 seconds)
{
    for (const Absence& absence : LONG_ABSENCES) {
        if (seconds >= TimeSpan::FromDays(absence.days).WholeSeconds())
            return &absence;
    }
    const bool forTheBonus =
        Prefs::GetInt(PlayerPrefKeys::HasToTrackNotificationEvent) == 1 && ServiceHooks::isGiftReady();
    return forTheBonus ? &UNTIL_THE_BONUS : nullptr;
}

void TrackReturnAfter(qint64 seconds)
{
    Log::Info("secondsSinceLastStart: " + QString::number(seconds));
    const Absence* absence = AbsenceOf(seconds);
    if (!absence)
        return;
    // Cleared after a long absence too, so the bonus event cannot follow until the mark is set to
    // 1 again.
    Prefs::SetInt(PlayerPrefKeys::HasToTrackNotificationEvent, 0);
    FirebaseEventCreator::LogEvent("notification", {{"type", absence->type}});
    SVB::analytics.TrackEvent(absence->token);
    Log::Info(QString("Tracking Event: ") + absence->tokenName);
}

// The stored time is rewritten when focus is gained, so an absence runs from the previous gain of
// focus, not from the moment of leaving. Focus on Monday at 10:00 and again on Wednesday at 11:00
// gives 49 hours, hence "48_hours".
void TrackNotificationsEvents()
{
    if (Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 0 || Prefs::GetInt(PlayerPrefKeys::NumerOfStarts) == 0)
        return;
    const DateTime now = DeviceClock::Now();
    // Must come before the new time is stored, or the absence would be zero. A text that does not
    // parse reports nothing, and storing the new time gives the next return a valid start.
    if (const auto lastStart = DateParser::TryParse(Prefs::GetString(PlayerPrefKeys::LastStartupDateTime)))
        TrackReturnAfter((now - *lastStart).WholeSeconds());
    Prefs::SetString(PlayerPrefKeys::LastStartupDateTime, now.ToString());
}

void TrackTap(const QString& type)
{
    // Empty stands for an id without a row, or for a launch without a tracking type.
    if (type.isEmpty())
        return;
    FirebaseEventCreator::LogEvent("notification_tap", {{"notification_type", type}});
    Log::Info("Tracking Notification Tap Event: " + type);
}

void CheckForClickedNotification()
{
    if (const auto tapped = LocalNotifications::Get().TakeTappedNotification()) {
        Log::Info("NOTIFICATION INTENT DATA = ID: " + QString::number(tapped->id) + " ... " + tapped->title + " ... " +
                  tapped->text);
        TrackTap(TapValueOf(tapped->id));
        if (GameNotification{tapped->id} == GameNotification::BucketFull)
            ServiceHooks::OnBucketNotificationTapped.Invoke();
    }

    // A remote notification brings its type in the launch extras, not as an id from the table, so
    // it is tracked apart from the local ones.
    const auto extras = LocalNotifications::Get().TakeLaunchExtras();
    Log::Info("NOTIFICATION INTENT = " + extras.keys().join(", "));
    Log::Info("REMOTE NOTIFICATION TRACKING TYPE = " + extras.value("trackingtype"));
    TrackTap(extras.value("trackingtype"));
}

// On the first run it is the start screen, which starts after the tracker, that switches notifications on.
Routine RequestPermission()
{
    // Without this frame the handler would still read notifications as off on a first run and
    // return without asking.
    co_await NextFrame();
    SVB::notifications.RequestNotificationPermission();
}

} // namespace

void NotificationTracker::OnStart()
{
    // A spare leaves before it adds the listener, so one tap is not handled twice.
    if (IsSpare())
        return Destroy(this);
    StartRoutine(RequestPermission());
    LocalNotifications::OnTapped.AddListener(this, &CheckForClickedNotification);
}

void NotificationTracker::OnFocus(bool hasFocus)
{
    if (IsSpare())
        return;
    if (!hasFocus)
        return TrySet2HourNotificationOnLeave();
    TrackNotificationsEvents();
    CheckForClickedNotification();
    // Stopped before it is replaced, so quick focus changes leave one check pending, not several.
    iOSNotificationRoutine.Stop();
    iOSNotificationRoutine = CallAfter(IOS_CHECK_SECONDS, &CheckNotificationAuthorization::Check);
}
