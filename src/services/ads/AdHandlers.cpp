/*
 * Passes the ad network's events on to whoever asked for an ad. The constructors of the two
 * Supersonic handlers subscribe to the events, `ShowAd` stores the caller's callback and asks the
 * network, and a later event calls it. Each holds one callback, so a new `ShowAd` replaces one
 * still waiting. The video handler's `Init` starts the network for both, while the interstitial
 * handler's `Init` only requests an ad.
 */
#include "services/ads/AdHandlers.h"

#include "platform/services/AdNetwork.h"
#include "platform/text/Format.h"
#include "platform/time/DeviceClock.h"
#include "services/ads/AdManager.h"

namespace {

constexpr int RELOAD_MINUTES = 60;

// Code 509 with the text "No fill" reads "509, description : No fill".
QString Describe(const AdError& error)
{
    return QString::number(error.code) + ", description : " + error.description;
}

} // namespace

InterstitialAdHandlerSupersonic::InterstitialAdHandlerSupersonic()
{
    AdNetwork::OnInterstitialLoadFailed.AddListener(
        this, [](const AdError& error) { Log::Info("InterstitialLoadFailedEvent, code: " + Describe(error)); });
    AdNetwork::OnInterstitialShown.AddListener(this, [] { Log::Info("InterstitialShowSuccessEvent"); });
    AdNetwork::OnInterstitialClicked.AddListener(this, [] { Log::Info("InterstitialAdClickedEvent"); });
    // Whoever asked has muted the game and waits for the close, which will not come.
    AdNetwork::OnInterstitialShowFailed.AddListener(this, [this](const AdError& error) {
        Log::Info("InterstitialShowFailEvent, code :  " + Describe(error));
        FinishShow();
    });
    // A shown ad is used up, so the next one is requested before the caller carries on.
    AdNetwork::OnInterstitialClosed.AddListener(this, [this] {
        Load();
        FinishShow();
    });
}

void InterstitialAdHandlerSupersonic::Init(const QString&)
{
    Load();
}

void InterstitialAdHandlerSupersonic::Load()
{
    // The hour runs from the request, not from the ad's arrival, and each request starts it again.
    interstitialLoadedTime = DeviceClock::Now();
    AdNetwork::Get().LoadInterstitial();
}

void InterstitialAdHandlerSupersonic::ShowAd(Action onClosed)
{
    OnAdClosed = std::move(onClosed);
    AdNetwork::Get().ShowInterstitial();
}

void InterstitialAdHandlerSupersonic::FinishShow()
{
    // The callback is taken out before it runs. It is called once for each show, and a new one
    // that it stores through `ShowAd` is not wiped afterwards.
    std::exchange(OnAdClosed, {})();
}

bool InterstitialAdHandlerSupersonic::IsReady() const
{
    return AdNetwork::Get().IsInterstitialReady();
}

void InterstitialAdHandlerSupersonic::CheckIfInterstitialNeedsReload()
{
    // No ad is requested before the player's consent is settled.
    if (!interstitialLoadedTime)
        return;
    // The cast drops the fraction, so 59.9 minutes counts as 59 and the ad is kept; at 60 it is
    // replaced.
    const auto minutes = static_cast<qint64>((DeviceClock::Now() - *interstitialLoadedTime).TotalMinutes());
    Log::Info("Interstitial loaded for " + QString::number(minutes) + " minutes.");
    if (minutes >= RELOAD_MINUTES)
        Load();
}

UnskippableVideoAdHandlerSupersonic::UnskippableVideoAdHandlerSupersonic()
{
    AdNetwork::OnVideoOpened.AddListener(this, [this] {
        Log::Info("RewardedVideoAdOpenedEvent");
        adIsShowing = true;
    });
    AdNetwork::OnVideoStarted.AddListener(this, [] {
        Log::Info("VideoStartEvent");
        AdManager::instance.OnUnskippableVideoAdOpenedEvent.Invoke();
    });
    AdNetwork::OnVideoRewarded.AddListener(this, [this] {
        Log::Info("RewardedVideoAdRewardedEvent");
        getReward = true;
        // While the video is open the reward is only noted, and the close reports it. After the
        // close nothing else would, so it is reported here.
        if (!adIsShowing)
            Report(true);
    });
    AdNetwork::OnVideoClosed.AddListener(this, [this] {
        Log::Info("RewardedVideoAdClosedEvent");
        adIsShowing = false;
        Report(getReward);
    });
    AdNetwork::OnVideoShowFailed.AddListener(this, [this] {
        Log::Info("RewardedVideoAdShowFailedEvent");
        Report(false);
    });
    AdNetwork::OnVideoEnded.AddListener(this, [] { Log::Info("VideoEndEvent"); });
    AdNetwork::OnVideoAvailabilityChanged.AddListener(
        this, [](bool available) { Log::Info("VideoAvailabilityChangedEvent: " + Format::Bool(available)); });
}

void UnskippableVideoAdHandlerSupersonic::Init(const QString& adID)
{
    // The list includes interstitials, which the other handler loads without passing an id of its
    // own.
    AdNetwork::Get().Start(adID, {"rewardedvideo", "interstitial", "offerwall"});
}

void UnskippableVideoAdHandlerSupersonic::ShowAd(Callback<bool> onClosed)
{
    OnVideoFinishedcallback = std::move(onClosed);
    // Both flags are cleared before the network is asked, so that a reward or an abort of the last
    // video does not count for this one.
    getReward = false;
    abortReported = false;
    AdNetwork::Get().ShowRewardedVideo();
}

// The network may repeat itself, so each outcome is passed on once. After an abort the reward can still come.
void UnskippableVideoAdHandlerSupersonic::Report(bool finished)
{
    // Success takes the callback out, while an abort leaves it for a late reward. A close without
    // a reward gives false, a second close gives nothing, and a reward after that still gives
    // true.
    if (finished)
        std::exchange(OnVideoFinishedcallback, {})(true);
    else if (!std::exchange(abortReported, true))
        OnVideoFinishedcallback(false);
}

bool UnskippableVideoAdHandlerSupersonic::IsReady() const
{
    return AdNetwork::Get().IsRewardedVideoAvailable();
}

void InterstitialAdHandlerFacebook::Init(const QString& adID)
{
    Log::Info("Facebook interstitial set up: " + adID);
}

// The callback is dropped without a call. `IsReady` is false here, which tells a caller not to
// wait for one.
void InterstitialAdHandlerFacebook::ShowAd(Action)
{
    Log::Info("Facebook interstitial has no ad to show");
}
