/*
 * Runs what the coin shop's layouts have in common. Prepare sets the buttons and indicators from
 * the store's present state; while the popup is enabled, the store's events keep them up to date.
 * A purchase is only started here, and its outcome comes back through those events. The video
 * button follows the ad network by event or by polling, depending on the platform.
 */
#include "shop/catalogue/CoinShopPopup.h"

#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/services/AdNetwork.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/SVB.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/ShopTile.h"
#include "wallet/rewards/CoinRewards.h"

namespace {

constexpr double VIDEO_POLL_SECONDS = 2;

} // namespace

void CoinShopPopup::Prepare(const Action& cashUpdate)
{
    updateCash = cashUpdate;
    activityIndicator = false;
    // Shown only when there is something to wait for: offline, no catalogue is on its way, so
    // neither the indicator nor a retry is started.
    activityIndicatorSmall = !SVB::purchase.isReady && KXNetwork::InternetReachable;
    SetShopButtonsActive(StoreIsOpen());
    if (activityIndicatorSmall)
        SVB::purchase.RetryInit();
    UpdateVideoButton();
}

void CoinShopPopup::CloseButtonPressed()
{
    // A video that is being opened keeps the popup open. The back key comes through here too, so
    // it is held back as well.
    if (activityIndicator)
        return;
    Audio::PlayClick();
    Hide();
}

void CoinShopPopup::LiveOpsPackButtonPressed()
{
    BuyButtonPressed(LiveOpsPackData::PackID());
}

void CoinShopPopup::BuyButtonPressed(const QString& productID)
{
    Audio::PlayClick();
    StartRoutine(SVB::purchase.BuyProductWithDelay(productID));
}

void CoinShopPopup::StartVideo()
{
    Audio::PlayClick();
    activityIndicator = true;
    CoinRewards::StartVideo("store");
}

void CoinShopPopup::VideoAborted()
{
    // Undoes the opening of the video: the music returns, and with the indicator gone the popup
    // can be closed again.
    CoinRewards::UnmuteMusic();
    Log::Warning("Video Ad Aborted");
    HideActivityIndicator();
    UpdateVideoButton();
}

void CoinShopPopup::UpdateVideoButton()
{
    canWatchVideo = CoinRewards::VideoIsReady();
}

void CoinShopPopup::OnEnable()
{
    PurchaseManager& store = SVB::purchase;
    // The lambdas are registered under this popup like the methods, so RemoveListeners(this) finds
    // them without a stored handle.
    store.OnInitialisedEvent.AddListener(this, [this] { StoreAnswered(true); });
    store.OnInitialisedFailedEvent.AddListener(this, [this] { StoreAnswered(false); });
    store.OnProductPurchasedEvent.AddListener(this, &CoinShopPopup::OnProductPurchased);
    store.OnProductPurchasedFailedEvent.AddListener(this, &CoinShopPopup::HideActivityIndicator);
    store.OnPurchaseDeferredEvent.AddListener(this, &CoinShopPopup::HideActivityIndicator);

    // On FireOS the ad network does not say when a video becomes available.
    if (CurrentPlatform::Is(CurrentPlatform::FIREOS))
        StartRoutine(PollVideoButton());
    else
        AdNetwork::OnVideoAvailabilityChanged.AddListener(this, &CoinShopPopup::UpdateVideoButton);
}

void CoinShopPopup::OnDisable()
{
    PurchaseManager& store = SVB::purchase;
    store.OnInitialisedEvent.RemoveListeners(this);
    store.OnInitialisedFailedEvent.RemoveListeners(this);
    store.OnProductPurchasedEvent.RemoveListeners(this);
    store.OnProductPurchasedFailedEvent.RemoveListeners(this);
    store.OnPurchaseDeferredEvent.RemoveListeners(this);
    AdNetwork::OnVideoAvailabilityChanged.RemoveListeners(this);
}

void CoinShopPopup::StoreAnswered(bool ready)
{
    // Either answer ends the wait, but only a success turns the buttons on.
    activityIndicator = false;
    activityIndicatorSmall = false;
    SetShopButtonsActive(ready);
}

Routine CoinShopPopup::PollVideoButton()
{
    for (;;) {
        // Waits first, because Prepare has already read the state once. The loop has no end of its
        // own.
        co_await Seconds(VIDEO_POLL_SECONDS);
        UpdateVideoButton();
    }
}
