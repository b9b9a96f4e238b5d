/*
 * Turns a product ID into an attribution token and a reference price, then feeds both to the
 * counters and reports. TrackSuccessfullPurchase drives the order: the one-time first purchase
 * event, the lookup, the local count with the backend average, the analytics event and last the
 * attribution event. The count has to precede the analytics event, which sends the running revenue
 * total. Count and total take the full reference price, while attribution gets the publisher's
 * share.
 */
#include "services/purchase/RevenueTracking.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/LogManager.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/ServiceHooks.h"

namespace {

using Adjust = AnalyticsHandlerAdjust;

// What the store leaves to the publisher.
constexpr double PUBLISHER_SHARE = 0.7;

// Price is in US dollars before the store's cut. An unknown product leaves the token empty and the
// price at 0.
struct Reference {
    QString token;
    double price = 0;
};

constexpr struct {
    const char* id;
    // A reference, so the table can be built at compile time and the token's text is read only
    // when a row is looked up.
    const QString& token;
    double price;
} FIXED_PRICES[] = {
    {"removeads", Adjust::PURCHASE_REMOVE_ADS, 0.99},
    {"pack1", Adjust::PURCHASE_12500_COINS, 1.99},
    {"pack2", Adjust::PURCHASE_50000_COINS, 4.99},
    {"pack3", Adjust::PURCHASE_125000_COINS, 9.99},
    {"pack4", Adjust::PURCHASE_300000_COINS, 19.99},
    {"pack5", Adjust::PURCHASE_1000000_COINS, 49.99},
    {"pack6", Adjust::PURCHASE_3750000_COINS, 99.99},
    {"starterPack", Adjust::PURCHASE_STARTER_PACK, 0.99},
    {"expertPack", Adjust::PURCHASE_EXPERT_PACK, 6.99},
    {"highrollerPack", Adjust::PURCHASE_HIGHROLLER_PACK, 69.99},
    {"liveops_49_99", Adjust::PURCHASE_LIVE_OPS_49_PACK, 49.99},
    {"liveops_99_99", Adjust::PURCHASE_LIVE_OPS_99_PACK, 99.99},
    {"bucket3", Adjust::PURCHASE_BUCKET3, 69.99},
    {"bucket2", Adjust::PURCHASE_BUCKET2, 14.99},
    {"bucket1", Adjust::PURCHASE_BUCKET1, 2.99},
};

Reference VariableReference(const QString& kind, const AdjustID& tokens, double price)
{
    // Fire OS has its own set of tokens for these products.
    const QString token = CurrentPlatform::Is(CurrentPlatform::FIREOS) ? tokens.amazon_id : tokens.id;
    Log::Info("PRODUCT IS " + kind + ", PRICE = " + Format::Double(price) + " Adjust ID: " + token);
    return {token, price};
}

Reference ReferenceOf(const QString& productID)
{
    // The exact IDs must be tried before the substring tests below: "liveops_49_99" has its own
    // row and token, while "liveops_4_99" falls through to the current live ops pack.
    for (const auto& row : FIXED_PRICES) {
        if (productID == row.id)
            return {row.token, row.price};
    }
    if (productID.contains("liveops_")) {
        // Token and price come from the pack that is running now, not from the digits in the
        // product ID.
        const auto pack = ServiceHooks::currentLiveOpsPack();
        return VariableReference("LIVE OPS", Adjust::liveOpsPurchaseIDs.value(pack.id), pack.price);
    }
    if (productID.contains("wheel")) {
        const auto spin = ServiceHooks::premiumSpin(productID);
        return VariableReference("PREMIUM SPIN", spin.tokens, spin.price);
    }
    Log::Info("UNKNOWN PRODUCT = " + productID);
    return {};
}

void TrackFirstPurchase()
{
    if (Prefs::GetInt(PlayerPrefKeys::TRACKED_ADJUST_FIRST_PURCHASE) != 0)
        return;
    // The mark is stored before the event is sent, so the event goes out at most once for as long
    // as the preferences are kept.
    Prefs::SetInt(PlayerPrefKeys::TRACKED_ADJUST_FIRST_PURCHASE, 1);
    Adjust::SendBareToken(Adjust::PURCHASING_USER);
}

void CountPurchase(double price)
{
    // A negative stored count is treated as 0, so the divisor below is at least 1.
    const int purchases = std::max(Prefs::GetInt(PlayerPrefKeys::NumberOfPurchases), 0) + 1;
    Prefs::SetInt(PlayerPrefKeys::NumberOfPurchases, purchases);
    FirebaseEventCreator::LocalLifetimeRevenue += price;

    // Without a login the purchase still counts locally, and the next one made while logged in
    // sends an average that includes it.
    if (!ServiceHooks::isLoggedIn())
        return;
    LogManager::Log("UpdatePlayerStatistics: avg_cent_spending", 1);
    // Average spending per purchase in whole cents, cut off and not rounded: 10.00 dollars over 3
    // purchases gives 333.
    const auto cents = static_cast<int>(FirebaseEventCreator::LocalLifetimeRevenue / purchases * 100);
    ServiceHooks::setStatistic("avg_cent_spending", cents, [] { Log::Info("User statistics updated"); });
}

void SendRevenue(const Reference& reference)
{
    AttributionEvent event = Adjust::EventWithOS(reference.token);
    // A pack at 4.99 is reported as 3.49, since 4.99 * 0.7 = 3.493.
    event.revenue = Format::RoundHalfEven(reference.price * PUBLISHER_SHARE, 2);
    event.currency = "USD";
    // Only an explicit refusal adds the parameter; any other consent state sends the event without
    // it.
    if (PrivacyConsentHandler::GetSavedUserConsentState() == PrivacyConsentHandler::UserConsentStates::ConsentGivenNo)
        event.callbackParameters["deleteUser"] = "true";
    Attribution::Get().TrackEvent(event);
}

} // namespace

void TrackSuccessfullPurchase(const QString& productID)
{
    TrackFirstPurchase();
    Log::Info("TRACK: " + productID);
    const Reference reference = ReferenceOf(productID);
    CountPurchase(reference.price);
    FirebaseEventCreator::LogEvent("purchase",
                                   {{"type", productID},
                                    {"revenue", FirebaseEventCreator::LocalLifetimeRevenue},
                                    {"hands_remaining", FirebaseEventCreator::HandsRemaining()},
                                    {"coin_balance", FirebaseEventCreator::CoinBalance()},
                                    {"hands_played_total", Prefs::GetInt(PlayerPrefKeys::LifetimeHandsPlayed)},
                                    {"traffic_source", FirebaseEventCreator::GetTrafficSource()}});
    SendRevenue(reference);
}
