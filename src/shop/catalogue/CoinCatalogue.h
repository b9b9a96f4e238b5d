#pragma once

#include <QString>

// One of the store's products with a fixed amount, which a sale doubles.
struct CoinPack {
    const char* id;
    double coins;
    // What its price would buy without the pack's bonus.
    double baseCoins;
};

// The one place that turns a completed store purchase into coins.
class CoinCatalogue {
public:
    static constexpr auto REMOVE_ADS = "removeads";
    static constexpr int SALE_FACTOR = 2;

    // Null for any other product.
    static const CoinPack* FindPack(const QString& productID);
    static bool HasMadePurchase();

    // Called once for each delivery, before the purchase events.
    static void RewardCoins(const QString& productID);
};
