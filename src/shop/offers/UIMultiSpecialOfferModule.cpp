/*
 * Fills a tile from its offer and takes it through a purchase: the press starts the store's
 * routine and listens for the outcome, success reports to the owner and waits for the stamp popup
 * to close, and only then does the lock open. One static pointer shared by the tiles holds the
 * others back until that chain ends. A failure or deferral leaves the chain early and frees them.
 */
#include "shop/offers/UIMultiSpecialOfferModule.h"

#include "backend/session/PlayFabHandler.h"
#include "foundation/effects/CoinIconIdSelector.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/UIStampPopup.h"
#include "services/framework/SVB.h"
#include "shop/catalogue/ShopTile.h"
#include "shop/events/EventData.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

void UIMultiSpecialOfferModule::Init(const MultiSpecialOfferValueObject& offer, bool showCoinIcon,
                                     const Action& onPurchased, const Action& onAnimationFinished)
{
    productID = offer.id;
    purchasedCallback = onPurchased;
    animationFinishedCallback = onAnimationFinished;

    skin = EventData::CurrentEventObjects();
    lock = offer.isBought ? Lock::Unlocked : Lock::Locked;
    coinIcon = showCoinIcon ? CoinIconIdSelector::GetId(offer.RewardCoins()) : -1;
    baseCoinsText = "<s>" + Format::N0(offer.BaseCoins()) + "</s><sprite=0>";
    bonusText = "+" + Format::Float(offer.bonus) + "% BONUS";
    coinsText = Format::Coins(offer.RewardCoins());
    buyButtonText = StorePrice(productID);
    canBuy = StoreIsOpen() && !buyButtonText->isEmpty();
}

void UIMultiSpecialOfferModule::OnBuyButtonPressed()
{
    PurchaseManager& store = SVB::purchase;
    // The pointer is shared, so a press on another tile is refused as well, even after the store
    // has finished and the stamp card is still open.
    if (waitingTile || store.isBusy)
        return;
    Audio::PlayClick();
    waitingTile = this;

    // These outlast the popup's closing, so that a paid offer is always marked.
    store.OnProductPurchasedEvent.AddListener(this, &UIMultiSpecialOfferModule::OnProductPurchased);
    store.OnProductPurchasedFailedEvent.AddListener(this, &UIMultiSpecialOfferModule::OnPurchaseFailed);
    store.OnPurchaseDeferredEvent.AddListener(this, &UIMultiSpecialOfferModule::OnPurchaseFailed);
    store.OnInitialisedFailedEvent.AddListener(this, &UIMultiSpecialOfferModule::OnPurchaseFailed);
    StartRoutine(store.BuyProductWithDelay(productID));
}

// Drops the four listeners together, since the first outcome settles the purchase. One left behind
// would let a later purchase of another product mark this offer as bought.
void UIMultiSpecialOfferModule::StopFollowingStore()
{
    PurchaseManager& store = SVB::purchase;
    store.OnProductPurchasedEvent.RemoveListeners(this);
    store.OnProductPurchasedFailedEvent.RemoveListeners(this);
    store.OnPurchaseDeferredEvent.RemoveListeners(this);
    store.OnInitialisedFailedEvent.RemoveListeners(this);
}

void UIMultiSpecialOfferModule::OnPurchaseFailed()
{
    StopFollowingStore();
    waitingTile.clear();
}

void UIMultiSpecialOfferModule::OnProductPurchased()
{
    StopFollowingStore();
    purchasedCallback();
    UIStampPopup::OnClosed.AddOnce(this, &UIMultiSpecialOfferModule::StampUIClosed);
}

void UIMultiSpecialOfferModule::StampUIClosed()
{
    Log::Info("stampCount: " + QString::number(StampData::CollectedStamps()));
    // When the stamps reward can be claimed, the animation waits one popup longer, until the coins
    // popup closes.
    if (StampData::CanClaimStampsReward())
        UIGotCoinsPopup::OnClosed.AddOnce(this, &UIMultiSpecialOfferModule::ContinueWithUnlockAnimation);
    else
        ContinueWithUnlockAnimation();
}

void UIMultiSpecialOfferModule::ContinueWithUnlockAnimation()
{
    waitingTile.clear();
    PlayFabHandler::SaveDataToCloud(false);
    // A tile hidden by now skips the sound and the animation. Its offer was already reported as
    // bought, so the next Init shows it unlocked.
    if (!ActiveInHierarchy())
        return;
    Audio::Play("unlock");
    lock = Lock::Opening;
}
