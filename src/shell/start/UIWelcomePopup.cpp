/*
 * Keeps two stored flags apart: whether the welcome was closed, and whether the starting coins
 * were paid. The Facebook login on the start screen pays through `GrantStartingCoins` without
 * closing the welcome, so the popup can still appear afterwards and closing it then pays nothing
 * more.
 */
#include "shell/start/UIWelcomePopup.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

bool StartingCoinsOwed()
{
    return Prefs::GetInt(PlayerPrefKeys::RewardedStartingCoins) == 0;
}

} // namespace

bool UIWelcomePopup::GiftReceived()
{
    return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::welcomeGiftReceived));
}

void UIWelcomePopup::SetGiftReceived(bool received)
{
    Prefs::SetInt(PlayerPrefKeys::welcomeGiftReceived, BoolExtension::Int(received));
}

bool UIWelcomePopup::IsDue()
{
    // The start screen has already counted the current start, so the first one reads 1. On the
    // third start, an unclosed welcome is due only while the coins are owed.
    return !GiftReceived() && (Prefs::GetInt(PlayerPrefKeys::NumerOfStarts) <= 1 || StartingCoinsOwed());
}

void UIWelcomePopup::GrantStartingCoins()
{
    if (!StartingCoinsOwed())
        return;
    // Marked before the payment, so a repeated call finds nothing owed.
    Prefs::SetInt(PlayerPrefKeys::RewardedStartingCoins, 1);
    CoinHandler::RewardStartingCoins();
}

void UIWelcomePopup::OnCreate()
{
    startingText = "Here's <color=yellow>" + Format::Cash(CoinHandler::StartingBlance) +
                   " Game Dollars</color>,\nFREE of charge, to get you started!";
}

void UIWelcomePopup::CloseButtonPressed()
{
    Audio::PlayClick();
    GrantStartingCoins();
    SetGiftReceived(true);
    GlobalShopHandler::ShowPurchaseSuccess(CoinHandler::StartingBlance);
    // Follows the grant, so the refresh comes after the balance has changed.
    OpenScene::RefreshCash();
    Hide();
}
