#pragma once

#include "platform/services/AdNetwork.h"

// An ad network with one house ad, which it has whenever the device is online.
class SandboxAds : public QObject, public AdNetwork {
public:
    void Start(const QString& appKey, const QStringList& adUnits) override;
    void SetConsent(bool consent) override;
    void SetUserId(const QString& userId) override;
    void SetPaused(bool paused) override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return interstitialLoaded; }
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    void ShowRewardedVideo() override;

private:
    bool HasFill() const;
    void RefreshVideoAvailability();
    void PlayInterstitial();
    void PlayVideo();
    void CloseVideo(bool watched);

    bool started = false;
    bool showing = false;
    bool interstitialLoaded = false;
    bool videoAvailable = false;
};
