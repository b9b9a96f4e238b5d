/*
 * Connects logging, time and the consent popup to the backend session through hooks and listeners,
 * then starts the game's clock code.
 */
#include "app/wiring/Wiring.h"

#include "backend/identity/PlayFabInfoQuery.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/core/LogManager.h"
#include "foundation/effects/CoinGainAnim.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "services/consent/PrivacyConsentHandler.h"

void WireFoundation()
{
    // A function rather than stored values, so each call sees the login state and log settings of
    // that moment.
    LogManager::readGate = [] {
        return LogManager::Gate{PlayFabHandler::isLoggedIn, PlayFabHandler::useCustomLogs,
                                PlayFabHandler::customLogType};
    };
    PlayFabUserData::OnAccountDeleted.AddListener(&KXNetwork::ReadAccountDeleted);

    KXTime::isBackendLoggedIn = &PlayFabHandler::IsClientLoggedIn;
    KXTime::askBackendTime = [](Callback<DateTime> onUtc, Callback<QString> onErrorReport) {
        PlayFabInfoQuery::GetServerTime(
            onUtc, {NO_OWNER, [onErrorReport](const BackendError& error) { onErrorReport(error.report); }});
    };
    // The hooks above and this one-time login listener are set before OnGameStarted(), so they are
    // ready for whatever it starts.
    PlayFabHandler::OnPlayFabLogin.AddOnce(&KXTime::GetServerTimeAsLocalTime);
    KXTime::OnGameStarted();

    CoinGainAnim::OnDismissed.AddListener([] { Require<PrivacyConsentHandler>()->ShowConsentPopupWhenAvailable(); });
}
