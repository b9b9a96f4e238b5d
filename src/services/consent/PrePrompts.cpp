/*
 * Runs the two popups that precede the system's tracking and notification questions. Both open
 * through PrePrompt, which puts the pointer on "allow" and moves it when the other answer is
 * pressed. Each popup keeps its own record in the preferences.
 */
#include "services/consent/PrePrompts.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "foundation/tween/KXTween.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "services/consent/IOSAppTrackingTool.h"
#include "services/notifications/NotificationManager.h"

namespace {

constexpr double POINTER_SECONDS = 0.5;
constexpr int MAX_TRACKING_PROMPTS = 3;
constexpr int DAYS_BETWEEN_TRACKING_PROMPTS = 7;

} // namespace

void PrePrompt::Open()
{
    SetActive(true);
    allowSelected = true;
    // A move left over from the last showing would pull the arrow away again.
    KXTween::Stop(arrow);
    arrow->setPosition(arrowAllowPosition);
}

void PrePrompt::Update()
{
    denyInfoButtonInteraction = std::max(denyInfoButtonInteraction - GameLoop::DeltaTime(), 0.0);
}

void PrePrompt::InfoButtonPressed(bool allow)
{
    // Ignores presses while the arrow is still moving, and presses on the answer it already points
    // to.
    if (denyInfoButtonInteraction > 0 || allow == allowSelected)
        return;
    Audio::PlayClick();
    allowSelected = allow;
    // The lock lasts as long as the move below.
    denyInfoButtonInteraction = POINTER_SECONDS;
    const QPointF place = allow ? arrowAllowPosition : arrowDontAllowPosition;
    KXTween::Stop(arrow);
    KXTween::MoveTo(arrow, {place.x(), place.y(), 0, POINTER_SECONDS, 0, KXTween::EaseType_easeOutQuad});
}

void PrePrompt::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void AppTrackingPopup::Show()
{
    const int count = Prefs::GetInt(PlayerPrefKeys::AT_POPUP_COUNT);
    if (!IOSAppTrackingTool::NeedToAskForPermission() || count >= MAX_TRACKING_PROMPTS)
        return;
    const QString lastShown = Prefs::GetString(PlayerPrefKeys::AT_POPUP_DATE);
    // With a count of 2, a popup last shown 6 days ago stays closed; after 7 days it opens, the
    // count becomes 3, and it is not shown again.
    if (!lastShown.isEmpty() && (KXTime::Now() - DateParser::Parse(lastShown)).Days() < DAYS_BETWEEN_TRACKING_PROMPTS)
        return;
    Open();
    // Recorded here rather than in Open, so DebugShow uses up none of the showings.
    Prefs::SetString(PlayerPrefKeys::AT_POPUP_DATE, KXTime::Now().ToString());
    Prefs::SetInt(PlayerPrefKeys::AT_POPUP_COUNT, count + 1);
}

void AppTrackingPopup::AllowButtonPressed()
{
    CloseButtonPressed();
    IOSAppTrackingTool::RequestPermission();
}

bool iOSNotificationsPopup::HasSeenPopup()
{
    return Prefs::GetInt(PlayerPrefKeys::IOS_NOTITIFACTIONS_POPUP_SHOWN) == 1;
}

void iOSNotificationsPopup::SetHasSeenPopup(bool seen)
{
    Prefs::SetInt(PlayerPrefKeys::IOS_NOTITIFACTIONS_POPUP_SHOWN, seen ? 1 : 0);
}

void iOSNotificationsPopup::Show()
{
    if (!canShow)
        return;
    // Marked as seen on showing, whatever the player then does. An earlier showing is not checked
    // here; callers can ask HasSeenPopup.
    SetHasSeenPopup(true);
    Open();
}

void iOSNotificationsPopup::ConfirmButtonPressed()
{
    // After a denial the player is sent to the app's settings instead of being asked again.
    if (NotificationHandlerIOS::AuthorizationDenied)
        NotificationHandlerIOS::OpenAppSettings();
    else
        NotificationManager::instance.RequestNotificationPermission();
    CloseButtonPressed();
    // Closing leaves allowSelected as it was. With the pointer on the other answer, the stored
    // setting is not touched.
    if (allowSelected)
        Prefs::SetInt(PlayerPrefKeys::ShowNotifications, 1);
}
