#include "platform/standins/SandboxAds.h"

#include "platform/device/Device.h"
#include "platform/standins/Sandbox.h"
#include "platform/standins/SandboxAdScreen.h"

namespace {

constexpr double LATE_REWARD_SECONDS = 0.5;
const AdError NO_FILL{1, "No ads to show"};
const AdError CANNOT_SHOW{2, "The ad could not be shown"};

} // namespace

void SandboxAds::Start(const QString& appKey, const QStringList& adUnits)
{
    Sandbox::Record("ads", "start", {{"key", appKey}, {"units", adUnits.join(',')}});
    started = true;
    GameLoop::OnFrameEnded.AddListener(this, &SandboxAds::RefreshVideoAvailability);
}

void SandboxAds::SetConsent(bool consent)
{
    Sandbox::Record("ads", "consent", {{"given", consent}});
}

void SandboxAds::SetUserId(const QString& userId)
{
    Sandbox::Record("ads", "user", {{"id", userId}});
}

void SandboxAds::SetPaused(bool paused)
{
    Sandbox::Record("ads", paused ? "pause" : "resume");
}

bool SandboxAds::HasFill() const
{
    return started && Device::IsReachable() && !Sandbox::Fails(Sandbox::Fault::AdFill);
}

void SandboxAds::RefreshVideoAvailability()
{
    if (std::exchange(videoAvailable, HasFill()) != HasFill())
        OnVideoAvailabilityChanged.Invoke(videoAvailable);
}

void SandboxAds::LoadInterstitial()
{
    Sandbox::Record("ads", "load");
    GameLoop::Post({this, [this] {
                        interstitialLoaded = HasFill();
                        if (!interstitialLoaded)
                            OnInterstitialLoadFailed.Invoke(NO_FILL);
                    }});
}

void SandboxAds::ShowInterstitial()
{
    Sandbox::Record("ads", "interstitial");
    GameLoop::Post({this, &SandboxAds::PlayInterstitial});
}

void SandboxAds::PlayInterstitial()
{
    if (showing || !interstitialLoaded || Sandbox::Fails(Sandbox::Fault::AdShow))
        return OnInterstitialShowFailed.Invoke(CANNOT_SHOW);
    interstitialLoaded = false;
    showing = true;
    SandboxAdScreen::Play(false, {this, [this] {
                                      showing = false;
                                      OnInterstitialClosed.Invoke();
                                  }});
    OnInterstitialShown.Invoke();
}

void SandboxAds::ShowRewardedVideo()
{
    Sandbox::Record("ads", "video");
    GameLoop::Post({this, &SandboxAds::PlayVideo});
}

void SandboxAds::PlayVideo()
{
    if (showing || !videoAvailable || Sandbox::Fails(Sandbox::Fault::AdShow))
        return OnVideoShowFailed.Invoke(CANNOT_SHOW);
    showing = true;
    SandboxAdScreen::Play(true, {this, &SandboxAds::CloseVideo});
    OnVideoOpened.Invoke();
    OnVideoStarted.Invoke();
}

void SandboxAds::CloseVideo(bool watched)
{
    showing = false;
    if (watched) {
        OnVideoEnded.Invoke();
        if (Sandbox::Fails(Sandbox::Fault::AdLateReward))
            GameLoop::PostAfter(LATE_REWARD_SECONDS, [] { OnVideoRewarded.Invoke(); });
        else
            OnVideoRewarded.Invoke();
    }
    OnVideoClosed.Invoke();
}
