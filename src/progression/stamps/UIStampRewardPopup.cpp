/*
 * Shows the average of a full card's stamps and pays it when closed. The claim takes the stamps
 * and adds the coins at once, while UIStampPopup::OnClosed and OnStampRewardClaimed wait until the
 * coins popup has closed.
 */
#include "progression/stamps/UIStampRewardPopup.h"

#include "backend/email/EmailCollectionPopup.h"
#include "foundation/effects/CoinIconIdSelector.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/UIStampPopup.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

double CardAverage()
{
    // Stamps of 100, 100, 200, 300 and 300 make 1000 / 5 = 200; without a full card it is 0.
    return StampData::GetClaimableStampCoins() / StampData::maxStamps;
}

} // namespace

void UIStampRewardPopup::Show()
{
    iconImage = "ui/piles/" + QString::number(CoinIconIdSelector::GetId(std::floor(CardAverage())));
    coinsText = Format::Coins(Format::RoundHalfEven(CardAverage()));
    SetActive(true);
}

void UIStampRewardPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    // A cloud load may have shown meanwhile that this card was paid on another device.
    if (!StampData::CanClaimStampsReward())
        return Hide();

    // Read before the stamps go, since afterwards the average would be 0 or the next card's.
    const double rewardCoins = Format::RoundHalfEven(CardAverage());
    StampData::RemoveClaimableStampCoins();
    CoinHandler::AddCoins(rewardCoins);
    GlobalShopHandler::ShowPurchaseSuccess(rewardCoins);
    EmailCollectionPopup::CheckForEmailpopup = true;
    UIGotCoinsPopup::OnClosed.AddOnce(this, &UIStampRewardPopup::OnCloseGotCoinsPopup);
    Hide();
}

void UIStampRewardPopup::OnCloseGotCoinsPopup()
{
    UIStampPopup::OnClosed.Invoke();
    OnStampRewardClaimed.Invoke();
}

void UIStampRewardPopup::Hide()
{
    SetActive(false);
    OnClosed.Invoke();
}
