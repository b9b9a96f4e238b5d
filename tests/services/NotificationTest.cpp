/*
 * Checks when the bonus reminder is scheduled, how a return to the game is reported, and when push
 * registration is due. Most tests leave the game by minimising it, move the clock and come back,
 * then read what the sandbox recorded during that absence. Time passes only in the simulated
 * clock.
 */
#include "ServicesFixture.h"
#include "platform/standins/SandboxBanner.h"
#include "platform/standins/SandboxNotifications.h"

namespace {

class Notifications : public ServicesFixture {
protected:
    Notifications()
    {
        // Meets every condition for a reminder, so that a test can break one at a time.
        SandboxNotifications::asksForPermission = false;
        Prefs::SetInt("ShowNotifications", 1);
        Prefs::SetInt("NumerOfStarts", 1);
        ServiceHooks::isLoggedIn = [] { return true; };
        ServiceHooks::isGiftReady = [] { return true; };
    }

    void LeaveFor(double seconds)
    {
        // Cleared first, so that later checks see just this absence.
        record.clear();
        Stage::SetMinimised(true);
        now = now.AddSeconds(seconds);
        Stage::SetMinimised(false);
    }
};

TEST_F(Notifications, TheReminderNeedsEveryCondition)
{
    Start();
    LeaveFor(0);
    EXPECT_EQ(Last("notification", "scheduled", "title"), "⌛ Whoops! ⌛ Don't forget your Bonus! 💰");
    EXPECT_EQ(Last("notification", "scheduled", "delay"), 4);

    // Flipping works both ways: the connection goes from on to off, the two busy flags from off to
    // on. Each is flipped back before the next one. A blocked reminder is also cancelled by its
    // id, 9.
    for (bool* flag : {&KXNetwork::InternetReachable, &SVB::purchase.isBusy, &SVB::ads.rewardedAdIsShowing}) {
        *flag = !*flag;
        LeaveFor(0);
        *flag = !*flag;
        EXPECT_TRUE(Told("notification", "scheduled").isEmpty());
        EXPECT_EQ(Last("notification", "cancelled", "id"), 9);
    }
    Prefs::SetInt("ShowNotifications", 0);
    LeaveFor(0);
    EXPECT_TRUE(Told("notification", "scheduled").isEmpty());
}

TEST_F(Notifications, TheEditorSchedulesNothing)
{
    Start(DeviceKind::Editor);
    LeaveFor(0);
    EXPECT_TRUE(Told("notification", "scheduled").isEmpty());
}

TEST_F(Notifications, AReturnIsCountedByTheLengthOfTheAbsence)
{
    Prefs::SetString("lastStartupDateTime", "never");
    Start();
    // The first case starts from the unreadable "never" and gives no type, although 1e6 seconds is
    // over eleven days. One second under a day gives none either, while 262,800 seconds is 73
    // hours and falls under "72_hours". The 3e9 seconds do not fit a 32-bit int and must still
    // give "4_weeks".
    const std::pair<double, QString> cases[] = {
        {1e6, ""}, {86'399, ""}, {86'400, "24_hours"}, {262'800, "72_hours"}, {60, ""}, {3e9, "4_weeks"},
    };
    for (const auto& [seconds, type] : cases) {
        LeaveFor(seconds);
        EXPECT_EQ(Last("analytics", "notification", "type").toString(), type) << seconds;
    }
    // The flag turns an absence of two hours into a "bonus" return and is reset, so it counts
    // once.
    Prefs::SetInt("hasToTrackNotificationEvent", 1);
    LeaveFor(7200);
    EXPECT_EQ(Last("analytics", "notification", "type"), "bonus");
    EXPECT_EQ(Prefs::GetInt("hasToTrackNotificationEvent"), 0);
}

TEST_F(Notifications, OneOutlivesTheRunAndItsTapIsReportedOnce)
{
    Start();
    Watch(ServiceHooks::OnBucketNotificationTapped, "bucket");
    SVB::notifications.ScheduleNotification(GameNotification::BucketFull, 60);
    RunSeconds(1);
    EXPECT_FALSE(Find<SandboxBanner>());

    // A new instance stands for the next run of the game; the notification scheduled through the
    // old one must still appear when due.
    LocalNotifications::Install(std::make_unique<SandboxNotifications>());
    now = now.AddSeconds(60);
    RunSeconds(1);
    Require<SandboxBanner>()->Tapped();
    EXPECT_EQ(Last("analytics", "notification_tap", "notification_type"), "bucket");
    // Another return must not report the same tap again.
    LeaveFor(1);
    EXPECT_TRUE(Told("analytics", "notification_tap").isEmpty());
    EXPECT_EQ(TakeEvents(), "bucket");
}

TEST_F(Notifications, ThePushRegistrationIsRenewedAfterTwoWeeks)
{
    EXPECT_TRUE(NotificationManager::ShouldRenewPushNotification());
    NotificationManager::SetLastPushNotificationRequest(now);
    // Exactly 14 days is not yet due; one second more is. With no stored request it is due at
    // once.
    now = now.AddDays(14);
    EXPECT_FALSE(NotificationManager::ShouldRenewPushNotification());
    now = now.AddSeconds(1);
    EXPECT_TRUE(NotificationManager::ShouldRenewPushNotification());
}

} // namespace
