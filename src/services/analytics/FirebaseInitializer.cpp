/*
 * Brings up app analytics and then applies the saved consent to data collection. FireOS becomes
 * ready at once; elsewhere a dependency check decides between BecomeReady and a lasting failure.
 * Work that needs app analytics is queued through WhenInitialized.
 */
#include "services/analytics/FirebaseInitializer.h"

#include "foundation/core/LogManager.h"
#include "platform/services/AppAnalytics.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/framework/CurrentPlatform.h"

namespace {

void BecomeReady()
{
    AppAnalytics::Get().CreateDefaultApp();
    // Set before the event is raised, so that listeners already see the service as ready.
    FirebaseInitializer::isInitialized = true;
    FirebaseInitializer::OnInitialized.Invoke();
    FirebaseInitializer::OnInitialized.RemoveAllListeners();
}

void DependenciesChecked(const QString& status)
{
    if (status == AppAnalytics::AVAILABLE) {
        BecomeReady();
        AppAnalytics::Get().SetLogLevel(AppAnalytics::LogLevel::Error);
        return;
    }
    // OnInitialized is not raised on this path, so actions queued with WhenInitialized do not run.
    FirebaseInitializer::hasFailed = true;
    Log::Info("INIT FIREBASE FAILED");
    Log::Error("Could not resolve all Firebase dependencies: " + status);
    LogManager::Log("Firebase failed: " + status, 1);
}

void Initialize()
{
    if (FirebaseInitializer::isInitialized)
        return;
    LogManager::Log("Initialize Firebase", 1);
    if (CurrentPlatform::Is(CurrentPlatform::FIREOS))
        return BecomeReady();
    AppAnalytics::Get().SetLogLevel(AppAnalytics::LogLevel::Warning);
    AppAnalytics::Get().CheckDependencies(&DependenciesChecked);
}

void ApplyCollectionSetting()
{
    // Just an explicit no counts as a refusal; a player who has not been asked is not treated as
    // refusing.
    const bool refused =
        PrivacyConsentHandler::GetSavedUserConsentState() == PrivacyConsentHandler::UserConsentStates::ConsentGivenNo;
    AppAnalytics::Get().SetCollectionEnabled(CurrentPlatform::Is(CurrentPlatform::FIREOS) || !refused);
    LogManager::Log("Firebase Initialized", 1);
    FirebaseInitializer::collectionSet = true;
}

} // namespace

void FirebaseInitializer::WhenInitialized(void (*action)())
{
    if (isInitialized)
        action();
    else
        OnInitialized.AddOnce(action);
}

void FirebaseInitializer::OnStart()
{
    Initialize();
    // Initialize may already have finished, in which case the setting is applied immediately;
    // otherwise it waits for the event.
    if (setAnalyticsCollection && !collectionSet)
        WhenInitialized(&ApplyCollectionSetting);
}
