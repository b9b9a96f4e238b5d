/*
 * Pays a backend gift as the popup opens and announces the payment through OnGiftPaid. Claiming
 * runs the stored action, opens the got-coins popup and then raises the two closing events in
 * order. The amount is kept between the two steps only for display.
 */
#include "wallet/rewards/UIGiftedCoinsPopup.h"

#include "backend/identity/PlayFabUserData.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"

UIGiftedCoinsPopup* UIGiftedCoinsPopup::FreeCoins()
{
    return qobject_cast<UIGiftedCoinsPopup*>(FindComponent("freeCoinsPopup"));
}

UIGiftedCoinsPopup* UIGiftedCoinsPopup::EmailBonus()
{
    return qobject_cast<UIGiftedCoinsPopup*>(FindComponent("emailCoinsPopup"));
}

void UIGiftedCoinsPopup::Show(qint64 coins, Action onClaimed, bool isEmailBonus)
{
    // Keeps a repeated call from paying twice or replacing the amount and action that await the
    // claim.
    if (ActiveSelf())
        return;
    Audio::Play("win7");
    HapticFeedbackController::Trigger(HapticFeedbackController::Success);

    coinAmount = static_cast<double>(coins);
    CoinHandler::AddCoins(coinAmount);
    // Raised after the coins are in the wallet, so listeners already find the new balance.
    OnGiftPaid.Invoke(isEmailBonus);
    if (isEmailBonus)
        PlayFabUserData::ContactEmailIsVerified = true;

    forEmail = isEmailBonus;
    action = isEmailBonus ? Action() : std::move(onClaimed);
    // A gift of 250'000 coins is divided to 2'500 dollars; the e-mail bonus is formatted from the
    // coins themselves.
    coinAmountText = isEmailBonus ? Format::Coins(coinAmount) : '$' + Format::Grouped(coinAmount / 100);
    SetActive(true);
}

void UIGiftedCoinsPopup::OnClaimButtonPressed()
{
    Audio::PlayClick();
    action();
    // Adds nothing to the wallet, which has held these coins since Show.
    GlobalShopHandler::ShowPurchaseSuccess(coinAmount, true, 0, true);
    // Inactive before the events, so a listener may call Show again.
    SetActive(false);
    OnClosed.Invoke();
    OnAfterClosed.Invoke();
}
