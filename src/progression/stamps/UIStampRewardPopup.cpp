#include "progression/stamps/UIStampRewardPopup.h"

#include "backend/email/EmailCollectionPopup.h"
#include "foundation/effects/CoinIconIdSelector.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/UIStampPopup.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/rewards/GlobalShopHandler.h"

void UIStampRewardPopup::Show()
{
    const double average = StampData::GetClaimableStampCoins() / StampData::maxStamps;
    iconImage = "ui/piles/" + QString::number(CoinIconIdSelector::GetId(std::floor(average)));
    rewardCoins = Format::RoundHalfEven(average);
    coinsText = Format::Coins(rewardCoins);
    SetActive(true);
}

void UIStampRewardPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    StampData::RemoveClaimableStampCoins();
    CoinHandler::AddCoins(rewardCoins);
    OpenScene::RefreshCash();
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
