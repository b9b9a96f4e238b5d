/*
 * Connects the service hooks for login state, statistics, push, adverts and purchases to the
 * backend session, and the privacy popup to account deletion. Sandbox purchases are reported
 * through a function of their own, and left-over purchases are released only after the cloud data
 * has loaded.
 */
#include "app/wiring/Wiring.h"

#include "backend/account/DeleteAccountPopup.h"
#include "backend/identity/PlayFabAndroidPushNotifications.h"
#include "backend/identity/PlayFabSegments.h"
#include "backend/save/CloudSave.h"
#include "backend/session/PlayFabHandler.h"
#include "platform/backend/BackendClient.h"
#include "platform/services/SocialNetwork.h"
#include "platform/standins/SandboxStore.h"
#include "services/consent/PrivacyPopup.h"
#include "services/framework/ServiceHooks.h"

namespace {

void ReportSandboxPurchase(const QString& transaction, const QString& productId, qint64 priceCents, Action onDone)
{
    // Logged out, this returns without calling onDone, so the purchase does not count as reported.
    if (!PlayFabHandler::IsClientLoggedIn())
        return;
    // Holds its own copy of onDone, so the callback stays valid however late the answer comes. The
    // purchase segment is asked for after onDone has run.
    const auto reported = [onDone] {
        onDone();
        PlayFabSegments::GetPurchaseSegment();
    };
    BackendClient::Get().ReportSandboxPurchase(transaction, productId, priceCents, {NO_OWNER, reported}, {});
}

void WireToBackend()
{
    // Reads the flag at each call; a value copied here would stay as it was at startup.
    ServiceHooks::isLoggedIn = [] { return PlayFabHandler::isLoggedIn; };
    ServiceHooks::setStatistic = &PlayFabHandler::UpdateStatistic;
    ServiceHooks::OnRegisterForPush.AddListener(&PlayFabAndroidPushNotifications::RegisterForPush);
    ServiceHooks::OnUnregisterFromPush.AddListener(&PlayFabAndroidPushNotifications::UnregisterFromPush);
    // Each rewarded video adds one call with 1 and one AdView event.
    ServiceHooks::OnRewardedVideoWatched.AddListener([] {
        PlayFabRewardedAd::UpdateWatchedAdsStatistic(1);
        SocialNetwork::Get().LogAppEvent("AdView");
    });

    ServiceHooks::OnPurchaseGranted.AddListener(&CloudSave::SavePurchase);
    SandboxStore::reportToBackend = &ReportSandboxPurchase;
    // Granted any earlier, a left-over purchase could be replaced by the cloud save.
    PlayFabHandler::OnLoadedDataFromCloud.AddListener([] { Store::Get().ReleaseLeftovers(); });
}

} // namespace

void WireServices()
{
    PrivacyPopup::OnDeleteAccountPressed.AddListener([] { Require<DeleteAccountPopup>()->Show(); });
    WireToBackend();
}
