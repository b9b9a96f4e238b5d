/*
 * Shows a video offer, starts the video and pays for it when it finishes. The reward is fixed on
 * showing, so the amount paid is the amount that was displayed. The base class reports how the
 * video ended, and an aborted one leaves the popup open for another try.
 */
#include "shop/offers/UIAdOffer.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/services/AdNetwork.h"
#include "platform/text/Format.h"
#include "platform/time/DeviceClock.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/SVB.h"
#include "shop/offers/UILimitedAdButton.h"
#include "wallet/CoinHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/rewards/CoinRewards.h"

namespace {

constexpr double LIMITED_AD_PAUSE_HOURS = 2;

} // namespace

UIAdOffer* UIAdOffer::Limited()
{
    // Null if the scene has no component of that name, or one of another type.
    return qobject_cast<UIAdOffer*>(FindComponent("limitedAdOffer"));
}

UIAdOffer* UIAdOffer::LowOnCoins()
{
    return qobject_cast<UIAdOffer*>(FindComponent("lowOnCoinsAdOffer"));
}

void UIAdOffer::Show()
{
    rewardCoins = adOfferType == AdOfferType::LowOnCoinsOffer ? CoinHandler::CoinsForWatchAdLowOnCoins()
                                                              : CoinHandler::CoinsForWatchAdLimitedOffer();
    HideActivityIndicator();
    // Availability is only listened to while the popup is enabled, so it has to be read afresh
    // before each showing.
    UpdateVideoButton();
    baseCoinsText = Format::Coins(CoinHandler::CoinsForWatchAd());
    newCoinsText = Format::Coins(rewardCoins);
    SetActive(true);
}

void UIAdOffer::UpdateVideoButton()
{
    canWatchVideo = CoinRewards::VideoIsReady();
}

void UIAdOffer::CloseButtonPressed()
{
    if (AcceptPress())
        Hide();
}

void UIAdOffer::WatchVideoButtonPressed()
{
    if (!AcceptPress())
        return;
    // The pause is set on the press, so it holds back the limited ad button for two hours even if
    // the video is aborted, and for both types of offer.
    UILimitedAdButton::SetNextLimitedAdTimer(DeviceClock::Now().AddHours(LIMITED_AD_PAUSE_HOURS));
    activityIndicator = true;
    StartVideo("special_offer");
}

void UIAdOffer::OnUnskippableVideoAdFinished()
{
    HideActivityIndicator();
    CoinRewards::PayVideo(rewardCoins, OpenScene::CashUpdateAction());
    Hide();
    // Saved after the payment, so that the cloud's copy includes the coins.
    PlayFabHandler::SaveDataToCloud(true);
}

void UIAdOffer::OnUnskippableVideoAdAborted()
{
    VideoOfferPopup::OnUnskippableVideoAdAborted();
    HideActivityIndicator();
    UpdateVideoButton();
}

void UIAdOffer::OnEnable()
{
    VideoOfferPopup::OnEnable();
    SVB::ads.OnUnskippableVideoAdOpenedEvent.AddListener(this, &UIAdOffer::HideActivityIndicator);
    // On Fire OS the button's state is refreshed only on showing and after an aborted video.
    if (!CurrentPlatform::Is(CurrentPlatform::FIREOS))
        AdNetwork::OnVideoAvailabilityChanged.AddListener(this, &UIAdOffer::UpdateVideoButton);
}

void UIAdOffer::OnDisable()
{
    VideoOfferPopup::OnDisable();
    SVB::ads.OnUnskippableVideoAdOpenedEvent.RemoveListeners(this);
    AdNetwork::OnVideoAvailabilityChanged.RemoveListeners(this);
}
