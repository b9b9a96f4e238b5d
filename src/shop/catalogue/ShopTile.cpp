/*
 * Prices and sells whatever product the subclass names in StoreID.
 */
#include "shop/catalogue/ShopTile.h"

#include "platform/audio/Audio.h"
#include "services/framework/SVB.h"

void ShopTile::ActivateButton(bool active)
{
    buttonActive = active;
    UpdatePrice();
}

void ShopTile::ItemButtonPressed()
{
    Audio::PlayClick();
    StartRoutine(SVB::purchase.BuyProductWithDelay(StoreID()));
}

void ShopTile::UpdatePrice()
{
    priceText = StorePrice(StoreID());
    // An empty price keeps the button off even when the tile has been activated.
    canBuy = buttonActive && !priceText->isEmpty();
}
