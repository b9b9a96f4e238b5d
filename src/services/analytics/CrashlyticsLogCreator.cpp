/*
 * Passes breadcrumbs, the player's id and caught exceptions to the crash reports. Breadcrumbs
 * alone depend on app analytics being initialised; the other two go through at once.
 */
#include "services/analytics/CrashlyticsLogCreator.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "platform/core/Log.h"
#include "platform/services/CrashReports.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/FirebaseInitializer.h"

void CrashlyticsLogCreator::Log(const QString& logString)
{
    if (FirebaseInitializer::isInitialized)
        CrashReports::Get().AddBreadcrumb(logString);
}

void CrashlyticsLogCreator::SetUserId()
{
    // Reads the stored id, so it must be saved before this call.
    CrashReports::Get().SetUserId(Prefs::GetString(PlayerPrefKeys::PlayFabID));
    LogManager::Log("Crashlytics user id set", 1);
}

void CrashlyticsLogCreator::RecordException(const std::exception& error)
{
    // Copies the text, which otherwise lives no longer than the exception.
    const QString message = QString::fromUtf8(error.what());
    Log::Error("Reported to the crash reports: " + message);
    CrashReports::Get().RecordException(message);
}
