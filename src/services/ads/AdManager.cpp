/*
 * Routes ad requests from the game to one interstitial and one video handler, and turns their
 * callbacks into events. Init swaps the debug handlers for the real ones and stores the platform's
 * ids; InitAdNetworks, called later by the consent code, hands those ids over. Every show or
 * readiness call first passes through an accessor that checks the id.
 */
#include "services/ads/AdManager.h"

#include "services/framework/CurrentPlatform.h"
#include "services/framework/MissingValueInConfigurationException.h"
#include "services/framework/ServiceHooks.h"

namespace {

QString PlatformID(const AdConfigurationData& ids)
{
    return CurrentPlatform::Pick(ids.iOSID, ids.androidID, ids.kindleFireID);
}

void RequireID(const std::optional<QString>& id, const std::string& name)
{
    // An id that was never set passes, so the debug handlers work before Init; an id that was set
    // but is empty throws.
    if (id && id->isEmpty())
        throw MissingValueInConfigurationException(name + " not found in AdConfiguration");
}

} // namespace

AdManager AdManager::instance;

void AdManager::Init(const AdConfiguration& configuration)
{
    unskippableVideoHandler = std::make_unique<UnskippableVideoAdHandlerSupersonic>();
    interstitialAdHandler = std::make_unique<InterstitialAdHandlerSupersonic>();
    unskippableVideoAdID = PlatformID(configuration.unskippableVideoAd);
    interstitialAdID = PlatformID(configuration.intersitialAd);
}

void AdManager::InitAdNetworks()
{
    // Before Init there is no id, so the debug handler gets an empty string.
    unskippableVideoHandler->Init(unskippableVideoAdID.value_or(""));
    interstitialAdHandler->Init(interstitialAdID.value_or(""));
}

IInterstitialAdHandler& AdManager::Interstitials() const
{
    RequireID(interstitialAdID, "interstitialAdID");
    return *interstitialAdHandler;
}

IUnskippableVideoAdHandler& AdManager::Videos() const
{
    RequireID(unskippableVideoAdID, "unskippableVideoAdID");
    return *unskippableVideoHandler;
}

void AdManager::ShowInterstitialAd()
{
    Interstitials().ShowAd({NO_OWNER, [this] { OnInterstitialAdClosedEvent.Invoke(); }});
}

void AdManager::ShowUnskippableVideoAd()
{
    // Fetched before the flag is raised: if the id check throws, rewardedAdIsShowing stays false.
    IUnskippableVideoAdHandler& videos = Videos();
    rewardedAdIsShowing = true;
    videos.ShowAd({NO_OWNER, [this](bool finished) { VideoClosed(finished); }});
}

void AdManager::VideoClosed(bool finished)
{
    if (finished) {
        ServiceHooks::OnRewardedVideoWatched.Invoke();
        OnUnskippableVideoAdFinishedEvent.Invoke();
    } else {
        OnUnskippableVideoAdAbortedEvent.Invoke();
    }
    rewardedAdIsShowing = false;
}
