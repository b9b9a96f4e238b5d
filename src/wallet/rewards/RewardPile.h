#pragma once

#include <QPointF>

#include <optional>

// How a reward is presented.
struct RewardPile {
    static RewardPile For(double coins, int loginDay, bool forceCoinExplosion, bool is2xSalePurchase);

    // As `CoinGainAnim` names it.
    const char* name;
    // Only a container makes a sound of its own, and it takes longer before its coins can fly.
    const char* openingSound = nullptr;
    // From the pile's middle, with y upwards. Only the piles that the shop sells have one.
    std::optional<QPointF> saleIconPosition = {};

    double OpeningSeconds() const { return openingSound ? 1.5 : 0.5; }
};
