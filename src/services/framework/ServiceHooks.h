#pragma once

#include "platform/core/Event.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"

// What the services need of the later folders. The files in app/wiring connect it.
struct ServiceHooks {
    struct LiveOpsPack {
        int id;
        float price;
    };

    struct PremiumSpin {
        AdjustID tokens;
        double price;
    };

    // The backend. A statistic is set only while logged in.
    static inline std::function<bool()> isLoggedIn = [] { return false; };
    static inline std::function<void(QString name, int value, Action onDone)> setStatistic;
    static inline Event<> OnRegisterForPush;
    static inline Event<> OnUnregisterFromPush;
    static inline Event<> OnRewardedVideoWatched;
    static inline Event<> OnPurchaseGranted;

    // The wallet.
    static inline std::function<bool()> isGiftReady = [] { return false; };

    // The shop. `rewardCoins` is the grant, also of a purchase that is left over from an earlier run.
    static inline std::function<void(const QString& productID)> rewardCoins;
    static inline std::function<LiveOpsPack()> currentLiveOpsPack = [] { return LiveOpsPack{-1, 0}; };
    static inline Event<> OnBucketNotificationTapped;

    // The coin wheel.
    static inline std::function<PremiumSpin(const QString& productID)> premiumSpin = [](const QString&) {
        return PremiumSpin{};
    };
};
