/*
 * Starts the services in a fixed order: the platform strings first, whatever the switches say,
 * then those that are switched on. The first component created in the process does the work; later
 * ones return at once.
 */
#include "services/framework/SVBConfiguration.h"

#include "foundation/time/KXNetwork.h"
#include "platform/storage/Settings.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/SVB.h"
#include "services/framework/ServiceHooks.h"

namespace {

void InitPlatformString()
{
    const PlatformStringData storePage{"storeURL", Settings::Get("links.store.ios"),
                                       Settings::Get("links.store.android"), Settings::Get("links.store.fireos")};
    SVB::platformString.Init({{storePage}});
}

void InitPurchasing()
{
    SVB::purchase.Init(PurchaseConfiguration::Shipped());
}

// The key without a suffix holds the middle value: "ads.appKey" reads "ads.appKey.ios",
// "ads.appKey" and "ads.appKey.fireos".
AdConfigurationData AdIDs(const QString& setting)
{
    return {Settings::Get(setting + ".ios"), Settings::Get(setting), Settings::Get(setting + ".fireos")};
}

} // namespace

void SVBConfiguration::OnCreate()
{
    // `exchange` sets the flag and returns its old value, so the first call goes on and a later
    // one stops here.
    if (std::exchange(isInitialised, true))
        return;
    Log::Info("Platform is " + CurrentPlatform::Platform());
    Init();
    // Taken once at startup, so it does not follow later changes of the connection.
    startedWithoutInternetConnection = !KXNetwork::InternetReachable;
}

void SVBConfiguration::Init()
{
    InitPlatformString();
    if (IAP)
        InitPurchasing();
    if (Ads)
        SVB::ads.Init({.intersitialAd = AdIDs("ads.interstitialId"), .unskippableVideoAd = AdIDs("ads.appKey")});
    if (Notifications)
        SVB::notifications.Init();
    if (Analytics)
        SVB::analytics.Init({AnalyticsProvider::ServiceProvider::Adjust});
}
