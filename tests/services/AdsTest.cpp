/*
 * Checks that each ad shown ends in the right events, in the right order and without repeats, also
 * when the sandbox makes it fail or reward late. The fixture turns ad events into words, the tests
 * let simulated time pass, and TakeEvents returns the words since the last call. Other tests count
 * load requests in the sandbox's record to check reloading and consent.
 */
#include "ServicesFixture.h"
#include "platform/services/AdNetwork.h"
#include "platform/standins/SandboxAdScreen.h"
#include "services/framework/MissingValueInConfigurationException.h"

namespace {

class Ads : public ServicesFixture {
protected:
    Ads()
    {
        // Watching starts before Start(), and the words appear in the order of the events, so one
        // string checks both order and count.
        Watch(ServiceHooks::OnRewardedVideoWatched, "counted");
        Watch(SVB::ads.OnUnskippableVideoAdFinishedEvent, "finished");
        Watch(SVB::ads.OnUnskippableVideoAdAbortedEvent, "aborted");
        Watch(SVB::ads.OnInterstitialAdClosedEvent, "closed");
    }
};

TEST_F(Ads, AVideoFinishesAtMostOnce)
{
    Start();
    // With a late reward the video first counts as aborted, and the reward that follows still
    // counts and finishes it.
    const std::pair<QSet<Sandbox::Fault>, QString> cases[] = {
        {{}, "counted finished"},
        {{Sandbox::Fault::AdLateReward}, "aborted counted finished"},
    };
    for (const auto& [faults, expected] : cases) {
        Sandbox::faults = faults;
        SVB::ads.ShowUnskippableVideoAd();
        EXPECT_TRUE(SVB::ads.rewardedAdIsShowing);
        RunSeconds(6);
        // The network repeats both callbacks after the video has ended; they must add no words.
        AdNetwork::OnVideoRewarded.Invoke();
        AdNetwork::OnVideoClosed.Invoke();
        EXPECT_EQ(TakeEvents(), expected);
        EXPECT_FALSE(SVB::ads.rewardedAdIsShowing);
    }
}

TEST_F(Ads, AVideoClosedEarlyOrNotShownIsAborted)
{
    Start();
    SVB::ads.ShowUnskippableVideoAd();
    RunSeconds(1);
    Require<SandboxAdScreen>()->CloseButtonPressed();
    // Long enough for a whole video, so a finish after the early close would show up.
    RunSeconds(6);
    Sandbox::faults = {Sandbox::Fault::AdShow};
    SVB::ads.ShowUnskippableVideoAd();
    RunFrames(1);
    EXPECT_EQ(TakeEvents(), "aborted aborted");
}

TEST_F(Ads, AnInterstitialClosesOnceEvenIfItFails)
{
    Start();
    SVB::ads.ShowInterstitialAd();
    RunSeconds(4);
    EXPECT_EQ(TakeEvents(), "closed");
    EXPECT_TRUE(SVB::ads.IsInterstitialAdReady());

    Sandbox::faults = {Sandbox::Fault::AdShow};
    SVB::ads.ShowInterstitialAd();
    RunFrames(1);
    EXPECT_EQ(TakeEvents(), "closed");
    // The failed ad has already reported its close, so the network's own close must not report
    // another.
    AdNetwork::OnInterstitialClosed.Invoke();
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(Ads, AnInterstitialIsReplacedAfterAnHour)
{
    Start();
    // Minutes add up: at 59 there is one load, at 60 the second, and at 119 the new ad is only 59
    // minutes old, so the count stays at two.
    for (const auto& [minutes, loads] : {std::pair{59, 1}, {1, 2}, {59, 2}}) {
        now = now.AddMinutes(minutes);
        SVB::ads.CheckIfInterstitialNeedsReload();
        EXPECT_EQ(Told("ads", "load").size(), loads);
    }
}

TEST_F(Ads, TheSpareHandlersAreNeverReadyAndShowNothing)
{
    const LogRecord log(LogType::Info);
    InterstitialAdHandlerFacebook social;
    InterstitialAdHandlerDebug debug;
    UnskippableVideoAdHandlerDebug video;
    // Static, so that the lambdas can set it without a capture.
    static bool closed = false;
    social.Init("fb");
    social.ShowAd([] { closed = true; });
    debug.ShowAd([] { closed = true; });
    video.ShowAd([](bool) { closed = true; });
    RunFrames(2);
    EXPECT_FALSE(social.IsReady() || debug.IsReady() || video.IsReady());
    EXPECT_FALSE(closed);
    EXPECT_EQ(log.lines, QStringList({"Facebook interstitial set up: fb", "Facebook interstitial has no ad to show"}));
    EXPECT_TRUE(std::ranges::none_of(record, [](const Sandbox::Entry& entry) { return entry.service == "ads"; }));
}

TEST_F(Ads, NothingIsRequestedBeforeConsentAndEmptyIdsThrow)
{
    Device::kind = DeviceKind::FireOS;
    // FireOS uses the third id of each set. The second set belongs to the video, and its third id
    // is empty, so asking for a video throws.
    SVB::ads.Init({{"i", "a", "f"}, {"i", "a", ""}});
    SVB::ads.CheckIfInterstitialNeedsReload();
    EXPECT_TRUE(Told("ads", "load").isEmpty());
    EXPECT_THROW(SVB::ads.IsUnskippableVideoAdReady(), MissingValueInConfigurationException);
}

} // namespace
