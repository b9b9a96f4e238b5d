/*
 * Asks afresh on each update, so the flag also drops when a pack or sale merely runs out.
 */
#include "shop/catalogue/ShopButtonSaleIconHandler.h"

#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"

void ShopButtonSaleIconHandler::Update()
{
    saleState = PackHandler::IsLiveOpsPackActive() || SaleEventData::SaleIsActive();
}
