#include "shop/catalogue/ShopTile.h"

#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "services/framework/SVB.h"

QString StorePrice(const QString& productID)
{
    const bool sold = SVB::purchase.isReady && SVB::purchase.HasProduct(productID);
    return sold ? SVB::purchase.GetPurchaseProduct(productID).priceWithCurrency : QString();
}

bool StoreIsOpen()
{
    return SVB::purchase.isReady && KXNetwork::InternetReachable;
}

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
    canBuy = buttonActive && !priceText->isEmpty();
}
