#include "ServicesFixture.h"
#include "services/consent/PrePrompts.h"

namespace {

using Prompts = ServicesFixture;

TEST_F(Prompts, TrackingIsAskedThreeTimesAWeekApart)
{
    Start(DeviceKind::IOS);
    auto* popup = Require<AppTrackingPopup>();
    for (const auto& [hours, opens] : {std::pair{0, true}, {167, false}, {1, true}, {168, true}, {999, false}}) {
        now = now.AddHours(hours);
        popup->Show();
        EXPECT_EQ(popup->ActiveSelf(), opens) << hours;
        popup->Hide();
    }
}

TEST_F(Prompts, ThePointerFinishesItsMoveAndDontAllowLeavesTheSwitchOff)
{
    Start();
    Require<AppTrackingPopup>()->Show();
    EXPECT_FALSE(Popup::Front());

    auto* popup = Require<iOSNotificationsPopup>();
    popup->Show();
    popup->InfoButtonPressed(false);
    RunSeconds(0.4);
    popup->InfoButtonPressed(true);
    RunSeconds(0.2);
    EXPECT_EQ(popup->arrow->position(), popup->arrowDontAllowPosition);
    popup->ConfirmButtonPressed();
    EXPECT_EQ(Prefs::GetInt("ShowNotifications"), 0);

    popup->Show();
    popup->ConfirmButtonPressed();
    EXPECT_EQ(Prefs::GetInt("ShowNotifications"), 1);
}

} // namespace
