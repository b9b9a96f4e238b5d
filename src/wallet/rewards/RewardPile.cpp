/*
 * Picks the pile, sound and sale icon position for a reward from its origin first and its size
 * last.
 */
#include "wallet/rewards/RewardPile.h"

#include "foundation/effects/CoinIconIdSelector.h"
#include "wallet/CoinHandler.h"

namespace {

constexpr RewardPile PLAIN{"0"};
constexpr RewardPile GIFT{"gift", "coinsGift"};
constexpr RewardPile LOGIN_WEEK{"box", "coinsBox"};
constexpr RewardPile LOGIN_MONTH{"safe", "coinSafe"};

// Indexed directly by the coin icon id, so the order matters and ids must stay within 0 to 7.
constexpr RewardPile BY_TIER[] = {
    {"0", nullptr, QPointF(80, 150)},         {"1", nullptr, QPointF(100, 70)},
    {"2", nullptr, QPointF(100, 170)},        {"3", nullptr, QPointF(90, 250)},
    {"bag", "coinsBag", QPointF(240, 230)},   {"suitcase", "coinsSuitcase", QPointF(250, 190)},
    {"safe", "coinsSafe", QPointF(200, 260)}, {"goldenSafe", "coinsSafe", QPointF(200, 260)},
};

} // namespace

RewardPile RewardPile::For(double coins, int loginDay, bool forceCoinExplosion, bool is2xSalePurchase)
{
    // Tested first, so a forced explosion overrides login day and amount.
    if (forceCoinExplosion)
        return PLAIN;
    if (loginDay == 7 || loginDay == 14 || loginDay == 21)
        return LOGIN_WEEK;
    // Other login days end here, so a day-5 reward of 500 coins isn't taken for the gift.
    if (loginDay != 0)
        return loginDay == 30 ? LOGIN_MONTH : PLAIN;
    // An exact match, which relies on the caller passing the bonus unchanged.
    if (coins == CoinHandler::TwoHourBonus())
        return GIFT;
    // A doubled pack keeps the pile that it has in the shop.
    return BY_TIER[CoinIconIdSelector::GetId(is2xSalePurchase ? coins / 2 : coins)];
}
