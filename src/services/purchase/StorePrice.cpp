/*
 * Answers the shop's questions about price and availability from the state of PurchaseManager.
 */
#include "services/purchase/StorePrice.h"

#include "foundation/time/KXNetwork.h"
#include "services/purchase/PurchaseManager.h"

QString StorePrice(const QString& productID)
{
    PurchaseManager& store = PurchaseManager::instance;
    // Checked first because GetPurchaseProduct throws for a product that is not loaded.
    const bool sold = store.isReady && store.HasProduct(productID);
    return sold ? store.GetPurchaseProduct(productID).priceWithCurrency : QString();
}

bool StoreIsOpen()
{
    return PurchaseManager::instance.isReady && KXNetwork::InternetReachable;
}
