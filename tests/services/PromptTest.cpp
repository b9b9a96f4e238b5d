/*
 * Checks when the permission, rating and privacy prompts open and what their buttons store or
 * report. Tests start the services for a device, press buttons on real popup objects, and read the
 * stored settings, the analytics record or the popup in front.
 */
#include "ServicesFixture.h"
#include "services/consent/PrePrompts.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/consent/PrivacyPopup.h"
#include "services/consent/UIRateUsPopup.h"

namespace {

using Prompts = ServicesFixture;

TEST_F(Prompts, TrackingIsAskedThreeTimesAWeekApart)
{
    Start(DeviceKind::IOS);
    auto* popup = Require<AppTrackingPopup>();
    // Hours add up: the first show opens, 167 hours later is too early, and one more hour
    // completes the week. The refused show does not restart the wait. After the third opening,
    // even 999 hours open nothing.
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
    // Pressed 0.4 seconds after the first button. Another 0.2 seconds later the pointer must be
    // exactly at its target, not part way.
    popup->InfoButtonPressed(true);
    RunSeconds(0.2);
    EXPECT_EQ(popup->arrow->position(), popup->arrowDontAllowPosition);
    popup->ConfirmButtonPressed();
    EXPECT_EQ(Prefs::GetInt("ShowNotifications"), 0);

    // Showing the popup again forgets the earlier choice, so confirming at once switches
    // notifications on.
    popup->Show();
    popup->ConfirmButtonPressed();
    EXPECT_EQ(Prefs::GetInt("ShowNotifications"), 1);
}

template <class T>
T* AddPopup(const QString& view)
{
    // Gives null if the view's root object is not a T.
    return qobject_cast<T*>(Stage::Instantiate(Stage::View("Services", view), Stage::PersistentLayer()));
}

TEST_F(Prompts, OnlyTheFirstRatingAnswerIsReported)
{
    Start(DeviceKind::FireOS);
    // Opened addresses join the watched events, so TakeEvents returns them too.
    Device::SetUrlOpener([this](const QString& url) { events.append(url); });
    auto* popup = AddPopup<UIRateUsPopup>("UIRateUsPopupView");
    popup->Show();
    popup->YesButtonPressed();
    popup->YesButtonPressed();
    EXPECT_TRUE(TakeEvents().endsWith("/get/fireos"));
    popup->Show();
    popup->YesButtonPressed();
    popup->NoButtonPressed();
    // Two showings give two answers; neither the repeated yes nor the no after a yes adds one.
    EXPECT_EQ(Told("analytics", "review_popup"), QList<QJsonObject>(2, {{"review_response", "yes"}}));
    popup->Show();
    popup->NoButtonPressed();
    EXPECT_EQ(Last("analytics", "review_popup", "review_response"), "not_really");
    EXPECT_FALSE(Popup::Front());
}

TEST_F(Prompts, ThePrivacyScreenOffersConsentOnlyWithinTheEU)
{
    Start();
    auto* popup = AddPopup<PrivacyPopup>("PrivacyPopupView");
    popup->Show();
    EXPECT_FALSE(popup->offersConsent);
    Popup::PressBackKey();
    EXPECT_FALSE(PrivacyPopup::IsOpen);

    Prefs::SetString("PrivacyConsentGiven", "ConsentGivenNo");
    // The stored refusal shows that consent applies here. The same popup picks this up the next
    // time it is shown.
    PrivacyConsentHandler::instance()->CheckConsent();
    popup->Show();
    EXPECT_TRUE(popup->offersConsent);
}

} // namespace
