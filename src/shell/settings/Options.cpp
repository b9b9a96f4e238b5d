/*
 * Runs the settings panel, where prefs hold the truth and the view only mirrors them. A press on a
 * switch writes its pref and then calls Refresh, which reads them all back; sound, paytable and
 * notifications also need a call that applies the change. Switching notifications on can take
 * longer, as it waits for the system's permission, which Update polls. While the panel is shown it
 * listens to DebugOptions::OnClose, so testers' changes reach its buttons.
 */
#include "shell/settings/Options.h"

#include "backend/email/EmailCollectionPopup.h"
#include "backend/email/EmailSettingsPopup.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/consent/PrivacyPopup.h"
#include "services/framework/SVB.h"
#include "shell/lobby/ReturnReminders.h"
#include "shell/settings/DebugOptions.h"
#include "shell/settings/FeedbackMail.h"
#include "shell/settings/NotificationsOffPopup.h"
#include "shell/settings/SoundSettings.h"
#include "shop/vip/VIPClubScreen.h"
#include "shop/vip/VIPMembership.h"
#include "table/popups/GameSpeedPromptPopup.h"
#include "wallet/OpenScene.h"

namespace {

constexpr int DEFAULT_SPEED = 2;
constexpr int TOP_SPEED = 4;
// So that a back key which repeats does not close the panel along with a screen on top of it.
constexpr double BACK_KEY_GRACE_SECONDS = 0.5;
constexpr double WIDEST_SQUARE_SCREEN = 1.7;

void LogNotificationsSetting(const QString& state)
{
    FirebaseEventCreator::LogEvent("notifications_settings", {{"notifications", state}});
}

} // namespace

bool Options::ToggleValue(const QString& playerPref)
{
    // Any value but 1 turns into 1. The result tells the state of the pref, not of the feature:
    // for prefs such as HapticsDeactive or HideAnnouncements, true means that the feature is now
    // off.
    const bool on = Prefs::GetInt(playerPref) != 1;
    Prefs::SetInt(playerPref, on ? 1 : 0);
    return on;
}

void Options::Show()
{
    // Hiding the debug panel raises OnClose, so it comes before the listener is added.
    Require<DebugOptions>()->Hide();
    DebugOptions::OnClose.AddListener(this, &Options::SetupButtons);
    debugButtonShown = Device::testers;
    hapticsSupported = HapticFeedbackController::IsSupported();
    // Read before the next line writes 1, so the tooltip appears only the first time the settings
    // open.
    feedbackTooltipShown = Prefs::GetInt(PlayerPrefKeys::OPENED_OPTIONS_FIRST_TIME) == 0;
    Prefs::SetInt(PlayerPrefKeys::OPENED_OPTIONS_FIRST_TIME, 1);
    Refresh();
    AccountPanel::Show();
}

void Options::Hide()
{
    // The listener goes first, or the Hide below would set up the buttons of a panel that is just
    // closing.
    DebugOptions::OnClose.RemoveListeners(this);
    Require<DebugOptions>()->Hide();
    AccountPanel::Hide();
    OnClosed.Invoke();
}

void Options::Refresh()
{
    soundOn = Prefs::GetInt(PlayerPrefKeys::IsSoundOn) == 1;
    ambientOn = Prefs::GetInt(PlayerPrefKeys::IsAmbientOn) == 1;
    hapticsOn = Prefs::GetInt(PlayerPrefKeys::HapticsDeactive) == 0;
    notificationsOn = Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 1;
    trainerOn = Prefs::GetInt(PlayerPrefKeys::TrainerActive) == 1;
    progressiveOn = Prefs::GetInt(PlayerPrefKeys::HidePaytableJackpot) == 0;
    jackpotWinnerOn = Prefs::GetInt(PlayerPrefKeys::HideAnnouncements) == 0;
    goalCompletionOn = Prefs::GetInt(PlayerPrefKeys::HideGoalCompletion) != 1;
    const int stored = Prefs::GetInt(PlayerPrefKeys::GameSpeed);
    // A stored speed outside 1 to 4 is shown as 2, and the pref itself is left alone.
    speed = stored >= 1 && stored <= TOP_SPEED ? stored : DEFAULT_SPEED;
}

void Options::SetupButtons()
{
    AccountPanel::SetupButtons();
    emailButtonShown = EmailCollectionPopup::HasSeenCollectionPopup();
    versionText = "v" + Device::AppVersion();
    playfabIdText = PlayFabHandler::PlayerIdWithState() + "\n" + versionText();
}

void Options::Update()
{
    AccountPanel::Update();
    // SwitchNotificationsOn clears the waiting flag, so this runs once for each request and not on
    // every update.
    if (waitForNotificationResponse && NotificationHandlerIOS::AuthorizationGranted)
        SwitchNotificationsOn();
    // The timer is held at half a second while either popup is open and runs down only afterwards.
    // A back key that closes the privacy popup and repeats 0.1 seconds later is therefore ignored
    // by OnBackKey.
    if (PrivacyPopup::IsOpen || EmailSettingsPopup::IsOpen)
        closeViaEscapeTimer = BACK_KEY_GRACE_SECONDS;
    else if (closeViaEscapeTimer > 0)
        closeViaEscapeTimer -= GameLoop::DeltaTime();
}

void Options::OnBackKey()
{
    if (!isClosing && closeViaEscapeTimer <= 0)
        CloseButtonPressed();
}

void Options::CloseButtonPressed()
{
    Audio::PlayClick();
    // Only the close button and the back key save to the cloud. A plain Hide, as the debug actions
    // use it, does not.
    PlayFabHandler::SaveDataToCloud(false);
    Hide();
}

bool Options::Toggle(const QString& playerPref)
{
    Audio::PlayClick();
    const bool on = ToggleValue(playerPref);
    Refresh();
    return on;
}

void Options::OnToggleSound()
{
    Toggle(PlayerPrefKeys::IsSoundOn);
    // Comes after the pref is written, so the new setting is the one applied.
    SoundSettings::Apply();
}

void Options::OnToggleAmbient()
{
    Toggle(PlayerPrefKeys::IsAmbientOn);
    SoundSettings::Apply();
}

void Options::OnToggleHaptics()
{
    Toggle(PlayerPrefKeys::HapticsDeactive);
}

void Options::OnToggleGoalCompletion()
{
    Toggle(PlayerPrefKeys::HideGoalCompletion);
}

void Options::OnToggleJackpotWinner()
{
    Toggle(PlayerPrefKeys::HideAnnouncements);
}

// Only switching on is reserved for members: a player whose membership has ended can still switch
// the trainer off. For others the club's screen opens and no pref changes.
void Options::OnToggleTrainer()
{
    // The trainer is a benefit of the VIP club.
    if (!trainerOn() && !VIPMembership::IsMember()) {
        Audio::PlayClick();
        Require<VIPClubScreen>()->Show();
        return;
    }
    const bool on = Toggle(PlayerPrefKeys::TrainerActive);
    // Keeps the player's own choice apart from the trainer's state: 1 after switching it off here,
    // 0 after switching it on.
    Prefs::SetInt(PlayerPrefKeys::PlayerTurnedTrainerOff, on ? 0 : 1);
}

void Options::OnToggleProgressive()
{
    Toggle(PlayerPrefKeys::HidePaytableJackpot);
    // A table redraws its paytable along with its cash.
    OpenScene::RefreshCash();
}

void Options::OnToggleSpeed()
{
    Audio::PlayClick();
    const int stored = Prefs::GetInt(PlayerPrefKeys::GameSpeed);
    // Goes round the four speeds: 1 becomes 2, 3 becomes 4, and 4 % 4 + 1 gives 1 again.
    Prefs::SetInt(PlayerPrefKeys::GameSpeed, stored >= 1 && stored <= TOP_SPEED ? stored % TOP_SPEED + 1 : TOP_SPEED);
    GameSpeedPromptPopup::SetHasSeenGamespeedPrompt(true);
    Refresh();
}

void Options::OnToggleNotifications()
{
    Audio::PlayClick();
    if (Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 1)
        SwitchNotificationsOff();
    else
        AskForNotifications();
}

void Options::SwitchNotificationsOff()
{
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::NOTIFICATIONS_OPTIONS_OFF);
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::NOTIFICATIONS_DEACTIVATED);
    LogNotificationsSetting("deactivated");
    Prefs::SetInt(PlayerPrefKeys::ShowNotifications, 0);
    // The pref alone does not take back reminders that are already scheduled, so they are
    // cancelled too.
    ReturnReminders::CancelAll();
    SVB::notifications.RevokeNotificationPermission();
    Refresh();
    Require<NotificationsOffPopup>()->Show();
}

// The switch follows once the permission is there, which `Update` watches for.
void Options::AskForNotifications()
{
    // If permission is already there, SwitchNotificationsOn clears this flag at once. If the
    // player was never asked, it stays set until Update sees the permission. If the player refused
    // before, the system's settings open, and the flag stays set so that a permission given there
    // still turns the switch on.
    waitForNotificationResponse = true;
    // Read before the request, so the test further down still knows whether the player had been
    // asked earlier.
    const bool asked = !NotificationHandlerIOS::AuthorizationNotAsked;
    if (asked && !NotificationHandlerIOS::AuthorizationDenied)
        SwitchNotificationsOn();
    SVB::notifications.RequestNotificationPermission();
    if (asked && NotificationHandlerIOS::AuthorizationDenied) {
        NotificationHandlerIOS::OpenAppSettings();
        return;
    }
    LogNotificationsSetting("activated");
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::NOTIFICATIONS_ACTIVATED);
}

void Options::SwitchNotificationsOn()
{
    waitForNotificationResponse = false;
    Prefs::SetInt(PlayerPrefKeys::ShowNotifications, 1);
    // Old reminders go before new ones are scheduled, so none comes twice.
    ReturnReminders::CancelAll();
    ReturnReminders::Schedule();
    Refresh();
}

void Options::OnPrivacyButtonPressed()
{
    Audio::PlayClick();
    Require<PrivacyPopup>()->Show();
}

void Options::OnEmailSettingsButtonPressed()
{
    Audio::PlayClick();
    // Without a known address there is nothing to manage yet, so the offer to enter one opens
    // instead.
    if (PlayFabUserData::ContactEmail.isEmpty())
        EmailCollectionPopup::Show();
    else
        Require<EmailSettingsPopup>()->Show();
}

void Options::OnFeedbackButtonPressed()
{
    Audio::PlayClick();
    feedbackTooltipShown = false;
    FeedbackMail::Compose(Settings::Get(VIPMembership::IsMember() ? "support.vipEmail" : "support.email"));
}

void Options::OnTwitterButtonPressed()
{
    Audio::PlayClick();
    Device::OpenUrl(Settings::Get("links.x"));
}

void Options::OnFacebookButtonPressed()
{
    Audio::PlayClick();
    Device::OpenUrl(Settings::Get("links.facebook"));
}

void Options::DebugPopupPressed()
{
    Audio::PlayClick();
    Require<DebugOptions>()->Show();
}

void IPadSettingsButton::OnCreate()
{
    const QSizeF screen = Stage::ScreenSize();
    // A screen of 1024 by 768 gives 1.33 and shows the button at the multi table, while 1920 by
    // 1080 gives 1.78 and hides it. This is decided once, on creation.
    SetActive(screen.width() / screen.height() <= WIDEST_SQUARE_SCREEN && Stage::SceneName() == Scenes::GAME_MULTI);
}
