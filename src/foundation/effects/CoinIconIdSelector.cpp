/*
 * Maps a reward to the index of the nearest tier, or to 7 above the last.
 */
#include "foundation/effects/CoinIconIdSelector.h"

#include <algorithm>
#include <array>
#include <cmath>

int CoinIconIdSelector::GetId(double rewardCoins)
{
    static constexpr std::array<float, 7> TIERS{10'000, 12'500, 50'000, 125'000, 300'000, 1'000'000, 3'750'000};
    const auto coins = static_cast<float>(rewardCoins);
    if (coins > TIERS.back())
        return TIERS.size();
    // The first of equal distances wins: 31,250 lies midway between 12,500 and 50,000 and gives 1.
    const auto nearest = std::ranges::min_element(TIERS, {}, [coins](float tier) { return std::abs(coins - tier); });
    return static_cast<int>(nearest - TIERS.begin());
}
