#pragma once

#include "platform/core/Event.h"

// How the player responds to rewarded videos.
enum class AdSegment { AdWhale, EngagedUser, NonEngagedUser, None };

// How much the player spends.
enum class PurchaseSegment { NonSpender, MiniMinnow, Minnow, SuperMinnow, MiniWhale, Whale, SuperWhale, MegaWhale };

// The two groups into which the backend sorts the player, and by which the game tunes its offers.
class PlayFabSegments {
public:
    // Known only once the backend has answered in this run.
    static inline AdSegment CurrentAdSegment = AdSegment::None;
    // Stored, so that offers fit the player offline too.
    static PurchaseSegment CurrentPurchaseSegment();
    static void SetCurrentPurchaseSegment(PurchaseSegment segment);

    // A tester has chosen the segment, so it is not fetched.
    static inline bool SetAdSegmentByDebug = false;
    static inline bool SetPurchaseSegmentByDebug = false;

    static inline Event<> OnAdSegmentChanged;
    static inline Event<> OnPurchaseSegmentChanged;

    static void GetAllSegments();
    // `onSuccess` gets the segment's name as the backend sent it.
    static void GetAdSegment(Callback<QString> onSuccess = {}, Action onError = {});
    static void GetPurchaseSegment(Callback<QString> onSuccess = {}, Action onError = {});

    static QString Name(AdSegment segment);
    static QString Name(PurchaseSegment segment);
    // Any text but an exact name gives `NonSpender`.
    static PurchaseSegment StringToPurchaseSegment(const QString& segmentString);
};

// Tells the backend of finished videos, from which it derives the ad segment.
namespace PlayFabRewardedAd {

void UpdateWatchedAdsStatistic(int value);

} // namespace PlayFabRewardedAd
