/*
 * Declares how the game drives an ads network: requests go through the installed implementation's
 * virtual methods, and outcomes come back through static events. Since the events belong to the
 * class and not to an instance, handlers can subscribe before an implementation is installed.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/services/Service.h"

#include <QStringList>

struct AdError {
    int code = 0;
    QString description;
};

// The ads mediation network. Its events come on a later frame; a video's reward may come before or after its close.
class AdNetwork : public Service<AdNetwork> {
public:
    static inline Event<AdError> OnInterstitialLoadFailed;
    static inline Event<> OnInterstitialShown;
    static inline Event<AdError> OnInterstitialShowFailed;
    static inline Event<> OnInterstitialClicked;
    static inline Event<> OnInterstitialClosed;

    static inline Event<bool> OnVideoAvailabilityChanged;
    static inline Event<> OnVideoOpened;
    static inline Event<> OnVideoStarted;
    static inline Event<> OnVideoEnded;
    static inline Event<> OnVideoRewarded;
    static inline Event<> OnVideoClosed;
    static inline Event<AdError> OnVideoShowFailed;

    virtual void Start(const QString& appKey, const QStringList& adUnits) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(const QString& userId) = 0;
    virtual void SetPaused(bool paused) = 0;

    // No event reports a successful load, only a failed one, so readiness has to be asked for with
    // `IsInterstitialReady`.
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // Videos have no load call; `OnVideoAvailabilityChanged` tells of changes to this.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
};
