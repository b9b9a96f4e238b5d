#pragma once

#include "platform/core/Event.h"
#include "services/ads/AdHandlers.h"

struct AdConfigurationData {
    QString iOSID;
    QString androidID;
    QString kindleFireID;
};

struct AdConfiguration {
    AdConfigurationData intersitialAd;
    AdConfigurationData unskippableVideoAd; // also the network's application key
};

// Interstitials and rewarded videos. It says whether a video was watched; the screen that asked for it pays.
class AdManager {
public:
    static AdManager instance;

    // Also raised when the interstitial could not be shown.
    Event<> OnInterstitialAdClosedEvent;
    // At most once for each video. When the reward is late, it follows that video's aborted event.
    Event<> OnUnskippableVideoAdFinishedEvent;
    Event<> OnUnskippableVideoAdAbortedEvent;
    Event<> OnUnskippableVideoAdOpenedEvent;

    // From the request for a video until it has closed.
    bool rewardedAdIsShowing = false;

    void Init(const AdConfiguration& configuration);
    // Only once the player's consent is settled.
    void InitAdNetworks();

    // These throw MissingValueInConfigurationException when the platform's id was configured empty.
    void ShowInterstitialAd();
    bool IsInterstitialAdReady() const { return Interstitials().IsReady(); }
    void CheckIfInterstitialNeedsReload() { Interstitials().CheckIfInterstitialNeedsReload(); }
    void ShowUnskippableVideoAd();
    bool IsUnskippableVideoAdReady() const { return Videos().IsReady(); }

private:
    IInterstitialAdHandler& Interstitials() const;
    IUnskippableVideoAdHandler& Videos() const;
    void VideoClosed(bool finished);

    std::unique_ptr<IInterstitialAdHandler> interstitialAdHandler = std::make_unique<InterstitialAdHandlerDebug>();
    std::unique_ptr<IUnskippableVideoAdHandler> unskippableVideoHandler =
        std::make_unique<UnskippableVideoAdHandlerDebug>();
    std::optional<QString> interstitialAdID;
    std::optional<QString> unskippableVideoAdID;
};
