/*
 * Shows the bucket with its price and sells it. `Show` takes a snapshot of the bucket and keeps
 * the caller's cash update; `GoButtonPressed` only starts the purchase. Its success arrives
 * through the store's event, which runs the cash update, saves to the cloud and closes the popup.
 */
#include "shop/bucket/GoldenBucketMaxedPopup.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/core/HapticFeedbackController.h"
#include "foundation/effects/CoinIconIdSelector.h"
#include "platform/audio/Audio.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "services/framework/SVB.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/ShopTile.h"

void GoldenBucketMaxedPopup::Show(bool justMaxedOut, const Action& cashUpdate)
{
    CrashlyticsLogCreator::Log("IN METHOD GoldenBucketMaxedPopup.Show - Log1");
    // A second call while the popup is open changes nothing, so the first caller's cash update
    // stays in place.
    if (ActiveSelf())
        return;
    CrashlyticsLogCreator::Log("IN METHOD GoldenBucketMaxedPopup.Show - Log2");
    updateCash = cashUpdate;
    CrashlyticsLogCreator::Log("IN METHOD GoldenBucketMaxedPopup.Show - Log3");

    if (justMaxedOut) {
        HapticFeedbackController::Trigger(HapticFeedbackController::Success);
        Audio::Play("win7");
    }
    bucket = GoldenBucketState::Current();
    coinIcon = CoinIconIdSelector::GetId(GoldenBucketHandler::BucketCoinValue());
    priceText = StorePrice(GoldenBucketHandler::StoreID());
    // Without a price text there is nothing to buy, even when the store is open.
    canBuy = StoreIsOpen() && !priceText->isEmpty();

    SetActive(true);
    // Cleared once shown, so `ShowPopupIfDue` stays quiet until a stake fills the bucket again.
    GoldenBucketHandler::ShowMaxedPopup = false;
}

void GoldenBucketMaxedPopup::GoButtonPressed()
{
    Audio::PlayClick();
    StartRoutine(SVB::purchase.BuyProductWithDelay(GoldenBucketHandler::StoreID()));
}

void GoldenBucketMaxedPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Close();
}

void GoldenBucketMaxedPopup::OnProductPurchased()
{
    updateCash();
    PlayFabHandler::SaveDataToCloud(false);
    Close();
}

void GoldenBucketMaxedPopup::Close()
{
    Hide();
    OnClosed.Invoke();
}

void GoldenBucketMaxedPopup::OnEnable()
{
    // Heard only while the popup is enabled, by which time `Show` has stored the cash update.
    SVB::purchase.OnProductPurchasedEvent.AddListener(this, &GoldenBucketMaxedPopup::OnProductPurchased);
}

void GoldenBucketMaxedPopup::OnDisable()
{
    SVB::purchase.OnProductPurchasedEvent.RemoveListeners(this);
}
