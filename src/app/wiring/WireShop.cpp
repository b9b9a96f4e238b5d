/*
 * Connects the shop to the session's title data, to the services, to the wallet and to the reward
 * popups. Settings arrive through TitleData::OnRead, questions from other folders are answered by
 * the function hooks, and finished gifts and spins come back as events that delete the grab event
 * behind them. WireShop registers everything in one pass, and the handlers run later, when the
 * events are raised.
 */
#include "app/wiring/Wiring.h"

#include "backend/session/SessionHooks.h"
#include "backend/session/TitleData.h"
#include "progression/medals/UserProfileTooltip.h"
#include "progression/stamps/UIStampPopup.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "services/framework/ServiceHooks.h"
#include "shop/bucket/GoldenBucketButton.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/CoinCatalogue.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/events/EventData.h"
#include "shop/offers/BonusCoinsAdOffer.h"
#include "shop/offers/GrabEventHandler.h"
#include "shop/offers/GrabPlayfabEvent.h"
#include "shop/offers/UIPackPopup.h"
#include "shop/vip/VIPClubScreen.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"
#include "wallet/rewards/UIGiftedCoinsPopup.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

namespace {

void ReadSettings(const TitleData& data)
{
    // Each record is optional, and a missing one leaves the settings of its handler untouched.
    if (const auto record = data.Record("Bucket_Settings"))
        GoldenBucketHandler::SetBucketSettings(GoldenBucketSettings::FromJson(*record));
    if (const auto record = data.Record("SaleConfig"))
        SaleEventData::SetGlobalSaleConfig(SaleConfig::FromJson(*record));
    // The test group comes with the user data, which is read next. Until then a global sale looks like none.
    SessionHooks::OnPreferencesSettled.AddOnce(&SaleEventData::ReviewSales);
}

void WireOffers()
{
    // The grab event is deleted on the signal that the gift was paid, and the flag decides which
    // of the two kinds it was.
    UIGiftedCoinsPopup::OnGiftPaid.AddListener([](bool isEmailBonus) {
        isEmailBonus ? GrabPlayfabEvent::DeleteGrabEventEmailCoins() : GrabPlayfabEvent::DeleteGrabEventFreeCoins();
    });
    SpinningWheelOverlay::OnFreeSpinFinished.AddListener(&GrabPlayfabEvent::DeleteGrabEventWheel);
    SpinningWheelOverlay::offerVideo = [](double coins, double coinsWithVideo, const Action& onPaid) {
        Require<BonusCoinsAdOffer>()->Show(coins, coinsWithVideo, onPaid, AdOfferType::SpinningWheel);
    };
    // A new pack does not bring up the next offer at once but when the stamp popup closes. AddOnce
    // ties this to the next closing only, so later closings don't offer again for the same pack.
    LiveOpsPackData::OnNewPackReceived.AddListener(
        [] { UIStampPopup::OnClosed.AddOnce(&GrabEventHandler::TryShowNextOffer); });
    // Find lets the request pass without effect in a scene that has no club screen, and a club
    // that is already showing is not shown a second time.
    GlobalShopHandler::OnVIPClubRequested.AddListener([] {
        if (VIPClubScreen* club = Find<VIPClubScreen>(); club && !club->IsShowing())
            club->Show();
    });
}

// The lobby's hint about the profile waits until the gifts of the start are out of the way.
void WireGiftCheck()
{
    GiftCheck::isWaiting = &GrabEventHandler::IsWaitingToGrab;
    // These three events are passed on with their flag unchanged, so that listeners of GiftCheck
    // need not include the shop.
    GrabEventHandler::OnCoinsDataReceived.AddListener(
        [](bool opened) { GiftCheck::OnCoinsDataReceived.Invoke(opened); });
    GrabEventHandler::OnOfferDataReceived.AddListener(
        [](bool opened) { GiftCheck::OnOfferDataReceived.Invoke(opened); });
    GrabEventHandler::OnWheelDataReceived.AddListener(
        [](bool opened) { GiftCheck::OnWheelDataReceived.Invoke(opened); });
    UIPackPopup::OnClosed.AddListener([] { GiftCheck::OnOfferClosed.Invoke(); });
}

} // namespace

void WireShop()
{
    TitleData::OnRead.AddListener(&ReadSettings);
    SessionHooks::OnNoPermanentOffer.AddListener(&LiveOpsPackData::WithdrawPermanentOffer);

    ServiceHooks::rewardCoins = &CoinCatalogue::RewardCoins;
    // The pack is put together on each call, so the id and the price are those of the moment of
    // asking.
    ServiceHooks::currentLiveOpsPack = [] {
        return ServiceHooks::LiveOpsPack{LiveOpsPackData::ID(), LiveOpsPackData::Price()};
    };
    // The tap only sets a flag. The table reads the same flag through ShopLink::isBucketPopupDue.
    ServiceHooks::OnBucketNotificationTapped.AddListener([] { GoldenBucketHandler::ShowMaxedPopup = true; });

    CoinHandler::isSaleActive = &SaleEventData::SaleIsActive;
    UIGotCoinsPopup::currentSaleIcon = [] { return EventData::CurrentEventObjects().saleIcon; };
    UIGiftedCoinsPopup::OnAfterClosed.AddListener(&GoldenBucketButton::ShowPopupIfDue);
    WireOffers();
    WireGiftCheck();
}
