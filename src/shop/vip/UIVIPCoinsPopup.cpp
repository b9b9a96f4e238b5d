/*
 * Offers the monthly coins while they are due and, on collecting, checks again, pays and saves.
 */
#include "shop/vip/UIVIPCoinsPopup.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "shop/vip/VIPMembership.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/CoinRewards.h"
#include "wallet/rewards/GlobalShopHandler.h"

void UIVIPCoinsPopup::Show(const Action& cashUpdate)
{
    if (!VIPMembership::CoinsAreDue())
        return;
    updateCash = cashUpdate;
    coinsText = Format::Coins(coinsPerMonth);
    SetActive(true);
}

void UIVIPCoinsPopup::CollectButtonPressed()
{
    Hide();
    // Meanwhile the membership may have ended, or a cloud load may have brought word that they were paid.
    if (!VIPMembership::CoinsAreDue())
        return;
    // Marking comes before paying, so that from here on this period no longer counts as due and a
    // second press pays nothing. The cloud save comes last, after the coins and the stamp are in.
    VIPMembership::MarkCoinsPaid();
    CoinRewards::LogEarned("coins_earned_bonuses", coinsPerMonth);
    CoinHandler::AddCoins(coinsPerMonth);
    StampData::AddStamp(coinsPerMonth, true);
    GlobalShopHandler::ShowPurchaseSuccess(coinsPerMonth, true, 0, true);
    updateCash();
    PlayFabHandler::SaveDataToCloud(true);
}
