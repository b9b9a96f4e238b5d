/*
 * Presents the current live pack, sells it through the store and decides what follows when it goes
 * away. Show fills the texts and leaves numbered log lines on the way, so that a log tells how far
 * it got. The price is filled again when the store finishes starting, and a purchase made while
 * the popup is enabled refreshes the cash, saves and closes it. Hide does not raise OnClosed
 * itself; the close button and the purchase raise it afterwards.
 */
#include "shop/offers/UIPackPopup.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/core/HapticFeedbackController.h"
#include "foundation/effects/CoinIconIdSelector.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "services/framework/SVB.h"
#include "shop/bucket/GoldenBucketButton.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/ShopTile.h"
#include "shop/events/EventData.h"
#include "shop/offers/FirstStart.h"
#include "shop/offers/UIAdOffer.h"

namespace {

void Breadcrumb(int step, const QString& detail = {})
{
    CrashlyticsLogCreator::Log("IN METHOD UIPackPopup.Show - Log" + QString::number(step) + detail);
}

// Steps 6 and 7 appear only for a skin that has pack icons or kings, so a log that goes 4, 5, 8
// means that both were empty.
void BreadcrumbSkin(const EventSkinAsset& skin)
{
    Breadcrumb(4, "....eventObject.eventID = " + QString::number(skin.eventID));
    Breadcrumb(5);
    if (!skin.specialPackIcons.isEmpty())
        Breadcrumb(6);
    if (!skin.kings.isEmpty())
        Breadcrumb(7);
}

} // namespace

void UIPackPopup::Show(const QString& pack, bool permanent, bool newOffer, const Action& cashUpdate)
{
    Breadcrumb(1);
    if (ActiveSelf())
        return;
    Breadcrumb(2);
    isPermanentSpecialOffer = permanent;
    isNewOffer = newOffer;
    updateCash = cashUpdate;
    Breadcrumb(3);
    HapticFeedbackController::Trigger(HapticFeedbackController::Success);
    // The log ends at step 3 for a text that fails this test, and at step 1 when the popup is
    // already open.
    if (!pack.contains("liveops_"))
        return;

    BreadcrumbSkin(EventData::CurrentEventObjects());
    Breadcrumb(8, "... Liveops Pack = " + pack);
    if (isNewOffer)
        PlayFanfare();
    Breadcrumb(9);
    coinIcon = CoinIconIdSelector::GetId(LiveOpsPackData::RewardCoins());
    Breadcrumb(10);
    baseCoinsText = Format::Coins(LiveOpsPackData::BaseCoins());
    bonusText = "+ " + Format::Float(LiveOpsPackData::Bonus()) + " % BONUS";
    coinsText = Format::Coins(LiveOpsPackData::RewardCoins());
    UpdatePrice();

    Prefs::SetInt(PlayerPrefKeys::hasSeenLiveOpsPack, 1);
    Breadcrumb(11);
    PlayFabHandler::SaveDataToCloud(false);
    Open();
}

void UIPackPopup::UpdatePrice()
{
    buyButtonText = StorePrice(LiveOpsPackData::PackID());
}

void UIPackPopup::Hide()
{
    EventOfferPopup::Hide();
    // At most one thing follows. The full bucket goes first; the video offer is left for a new
    // offer that a player of the non-spender segment closed without buying.
    if (GoldenBucketHandler::ShowMaxedPopup)
        GoldenBucketButton::ShowPopupAfterNotification.Invoke();
    else if (isNewOffer && PlayFabSegments::CurrentPurchaseSegment() == PurchaseSegment::NonSpender &&
             FirstStart::AdOffersHaveBegun())
        UIAdOffer::Limited()->Show();
}

void UIPackPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
    OnClosed.Invoke();
}

void UIPackPopup::GoButtonPressed()
{
    Audio::PlayClick();
    SVB::purchase.BuyProduct(LiveOpsPackData::PackID());
}

void UIPackPopup::OnProductPurchased()
{
    updateCash();
    PlayFabHandler::SaveDataToCloud(false);
    // Cleared before Hide, which could otherwise offer a video to someone who has just paid.
    isNewOffer = false;
    Hide();
    OnClosed.Invoke();
}

void UIPackPopup::OnEnable()
{
    EventOfferPopup::OnEnable();
    SVB::purchase.OnInitialisedEvent.AddListener(this, &UIPackPopup::UpdatePrice);
    SVB::purchase.OnProductPurchasedEvent.AddListener(this, &UIPackPopup::OnProductPurchased);
}

void UIPackPopup::OnDisable()
{
    EventOfferPopup::OnDisable();
    SVB::purchase.OnInitialisedEvent.RemoveListeners(this);
    SVB::purchase.OnProductPurchasedEvent.RemoveListeners(this);
}
