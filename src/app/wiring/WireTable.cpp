#include "app/wiring/Wiring.h"

#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/bucket/GoldenBucketMaxedPopup.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/catalogue/UIShopPopupNew.h"
#include "shop/vip/VIPMembership.h"
#include "table/TableLinks.h"

namespace {

void WireToShop()
{
    ShopLink::showShop = [](const Action& updateCash) { Require<UIShopPopupNew>()->Show(updateCash); };

    ShopLink::addToBucket = &GoldenBucketHandler::AddCoins;
    ShopLink::isBucketPopupDue = [] { return GoldenBucketHandler::ShowMaxedPopup; };
    ShopLink::showFullBucket = [](const Action& updateCash) {
        Require<GoldenBucketMaxedPopup>()->Show(true, updateCash);
    };

    ShopLink::canStartLocalSale = &SaleEventData::CanStartLocalSale;
    ShopLink::startLocalSale = &SaleEventData::StartLocalSale;

    ShopLink::isVIP = &VIPMembership::IsMember;
    ShopLink::areVIPCoinsDue = &VIPMembership::CoinsAreDue;
}

} // namespace

void WireTable()
{
    WireToShop();
}
