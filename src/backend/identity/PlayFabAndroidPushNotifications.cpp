/*
 * Registers the device's push token with the backend, which can take more than one pass. Without a
 * token, RegisterForPush asks for one and returns; TokenReceived stores it and runs
 * RegisterForPush again once Firebase is initialized. The shared pushToken, playFabId and
 * isRegistered decide how far a pass gets.
 */
#include "backend/identity/PlayFabAndroidPushNotifications.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "platform/backend/BackendClient.h"
#include "platform/services/PushMessaging.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/notifications/NotificationManager.h"

namespace {

void TokenReceived(const QString& token)
{
    PlayFabAndroidPushNotifications::pushToken = token;
    FirebaseInitializer::WhenInitialized(&PlayFabAndroidPushNotifications::RegisterForPush);
}

void LogMessage(const QString& title, const QString& text, const QMap<QString, QString>& data)
{
    Log::Info("Push message: " + title + ": " + text);
    for (const auto& [key, value] : data.asKeyValueRange())
        Log::Info("Push message data: " + key + " = " + value);
}

} // namespace

void PlayFabAndroidPushNotifications::RegisterForPush()
{
    // Listening starts before the checks, so that the token requested below finds its listener.
    PushMessaging::OnTokenReceived.AddListener(&TokenReceived);
    PushMessaging::OnMessageReceived.AddListener(&LogMessage);
    if (isRegistered || Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 0)
        return;
    if (pushToken.isEmpty()) {
        PushMessaging::Get().RequestToken();
        return;
    }
    // The token is kept, so a later pass that has an id goes straight on to the registration.
    if (playFabId.isEmpty())
        return;

    Log::Info("FIREBASE REGISTER FOR PUSH");
    LogManager::Log("PlayFab PlayFabAndroidPushNotifications - AndroidDevicePushNotificationRegistration", 1);
    BackendClient::Get().RegisterForPush(
        pushToken,
        [] {
            Log::Info("PlayFab: Push Registration Successful");
            NotificationManager::SetLastPushNotificationRequest(DeviceClock::UtcNow());
            // Set only on success: after an error a later pass tries again.
            isRegistered = true;
        },
        [](const BackendError& error) {
            Log::Info("PlayFab: api error: " + error.report);
            PlayFabHandler::HandlePlayFabError(error);
        });
}

void PlayFabAndroidPushNotifications::UnregisterFromPush()
{
    isRegistered = false;
    // With the token gone, the next RegisterForPush has to request a new one before it can
    // register.
    pushToken.clear();
    PushMessaging::Get().DeleteToken();
}
