/*
 * Answers the questions and requests that a table sends through ShopLink with the shop's popups,
 * the bucket, the sales and the VIP membership. Plain queries are bound directly to static
 * functions, while the lambdas find their popup at the moment of the call. Where a popup takes
 * `updateCash`, the table's callback is handed straight on to it.
 */
#include "app/wiring/Wiring.h"

#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/bucket/GoldenBucketMaxedPopup.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/catalogue/UIShopPopupNew.h"
#include "shop/offers/SpecialSalePopup.h"
#include "shop/offers/UIAdOffer.h"
#include "shop/vip/UIVIPCoinsPopup.h"
#include "shop/vip/UIVIPWelcomePopup.h"
#include "shop/vip/VIPClubScreen.h"
#include "shop/vip/VIPMembership.h"
#include "table/TableLinks.h"

namespace {

void WireToShop()
{
    ShopLink::showShop = [](const Action& updateCash) { Require<UIShopPopupNew>()->Show(updateCash); };

    ShopLink::addToBucket = &GoldenBucketHandler::AddCoins;
    // Reads the flag anew on each call. A tapped bucket notification sets it as well, in WireShop.
    ShopLink::isBucketPopupDue = [] { return GoldenBucketHandler::ShowMaxedPopup; };
    ShopLink::showFullBucket = [](const Action& updateCash) {
        Require<GoldenBucketMaxedPopup>()->Show(true, updateCash);
    };

    ShopLink::canStartLocalSale = &SaleEventData::CanStartLocalSale;
    // The sale is started before its popup is shown, so the popup opens on a sale that has already
    // begun.
    ShopLink::startLocalSale = [] {
        SaleEventData::StartLocalSale();
        Require<SpecialSalePopup>()->Show();
    };
    ShopLink::showAdOffer = [] { UIAdOffer::LowOnCoins()->Show(); };

    ShopLink::isVIP = &VIPMembership::IsMember;
    ShopLink::areVIPCoinsDue = &VIPMembership::CoinsAreDue;
    ShopLink::showVIPCoins = [](const Action& updateCash) { Require<UIVIPCoinsPopup>()->Show(updateCash); };
    ShopLink::showVIPWelcome = [] { Require<UIVIPWelcomePopup>()->Show(); };
    ShopLink::hideVIPClub = [] { Require<VIPClubScreen>()->Hide(); };
}

} // namespace

void WireTable()
{
    WireToShop();
}
