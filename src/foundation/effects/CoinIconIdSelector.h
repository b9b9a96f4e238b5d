#pragma once

namespace CoinIconIdSelector {

// Which of the eight coin piles, 0 to 7, stands for a reward.
int GetId(double rewardCoins);

} // namespace CoinIconIdSelector
