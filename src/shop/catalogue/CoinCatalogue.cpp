#include "shop/catalogue/CoinCatalogue.h"

#include "backend/identity/PlayFabSegments.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "platform/storage/Prefs.h"
#include "progression/stamps/StampData.h"
#include "progression/wheels/OwedSpins.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/vip/VIPMembership.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/CoinRewards.h"
#include "wallet/rewards/GlobalShopHandler.h"

#include <cmath>

namespace {

constexpr CoinPack PACKS[] = {
    {CoinCatalogue::REMOVE_ADS, 7'500, 5'000},
    {"pack1", 12'500, 10'000},
    {"pack2", 50'000, 25'000},
    {"pack3", 125'000, 50'000},
    {"pack4", 300'000, 100'000},
    {"pack5", 1'000'000, 250'000},
    {"pack6", 3'750'000, 500'000},
};

// Paid by the pack stored at the grant, with its bonus, whichever live-ops id the store delivers. With none stored,
// the bought id's own coins without a bonus, so that a paid purchase never pays nothing. The reward is read before
// the next offer is asked for, which replaces the stored pack.
double TakeLiveOpsPack(const QString& productID)
{
    Log::Info("PURCHASED PRODUCT = " + productID);
    const double coins = LiveOpsPackData::CurrentLiveOpsPack().isEmpty() ? LiveOpsPackData::BaseCoinsFor(productID)
                                                                         : std::trunc(LiveOpsPackData::RewardCoins());
    LiveOpsPackData::GetNextOffer();
    return coins;
}

double TakeBucket(const QString& productID)
{
    Log::Info("PURCHASED GOLDEN BUCKET PRODUCT = " + productID);
    const double coins = GoldenBucketHandler::BucketCoinValue();
    GoldenBucketHandler::BucketPurchased();
    return coins;
}

// Uses up what was bought and gives its coins, or nothing for a product that is no coin purchase.
std::optional<double> TakeCoins(const QString& productID)
{
    if (const CoinPack* pack = CoinCatalogue::FindPack(productID))
        return pack->coins;
    if (productID == "liveops_49_99")
        return 1'000'000;
    if (productID == "liveops_99_99")
        return 3'750'000;
    if (productID.contains("liveops_"))
        return TakeLiveOpsPack(productID);
    if (productID.contains("bucket"))
        return TakeBucket(productID);
    return std::nullopt;
}

} // namespace

const CoinPack* CoinCatalogue::FindPack(const QString& productID)
{
    const auto pack = std::ranges::find_if(PACKS, [&](const CoinPack& pack) { return productID == pack.id; });
    return pack == std::end(PACKS) ? nullptr : pack;
}

bool CoinCatalogue::HasMadePurchase()
{
    return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::HasMadePurchase));
}

void CoinCatalogue::RewardCoins(const QString& productID)
{
    const std::optional<double> bought = TakeCoins(productID);
    if (bought)
        Prefs::SetInt(PlayerPrefKeys::HasMadePurchase, 1);
    else if (productID.contains("wheel"))
        return OwedSpins::Add(productID);

    PlayFabSegments::SetPurchaseSegmentByDebug = false;
    CoinRewards::LogEarned("coins_earned_iaps", bought.value_or(0));

    const bool doubled = FindPack(productID) && SaleEventData::SaleIsActive();
    const double coins = bought.value_or(0) * (doubled ? SALE_FACTOR : 1);
    CoinHandler::Init();
    CoinHandler::AddCoins(coins);

    if (productID == VIPMembership::PRODUCT_ID)
        VIPMembership::Refresh();
    else
        StampData::AddStamp(coins, false);
    if (productID == REMOVE_ADS)
        StampData::AddStamp(coins, false);

    if (coins != 0)
        GlobalShopHandler::ShowPurchaseSuccess(coins, true, 0, false, false, doubled);
}
