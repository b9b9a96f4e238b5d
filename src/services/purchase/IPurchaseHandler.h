/*
 * Sets the contract between the purchase service and a store handler: products are loaded through
 * Init, then bought by ID, and each call takes one callback for success and one for failure.
 */
#pragma once

#include "services/purchase/PurchaseConfiguration.h"

// A product as the shop sees it.
struct PurchaseProduct {
    QString id;
    QString title;
    QString description;
    QString currency;
    QString priceWithCurrency;
    ProductConfiguration::ProductType productType = ProductConfiguration::ProductType::Consumable;
    bool isPurchased = false;
};

using PurchaseProducts = QList<PurchaseProduct>;

class IPurchaseHandler {
public:
    virtual ~IPurchaseHandler() = default;

    virtual void Init(const PurchaseConfiguration& configuration, Callback<PurchaseProducts> onSuccess,
                      Callback<QString> onFailure) = 0;
    virtual void BuyProduct(const QString& productID, Action onSuccess, Callback<QString> onFailure) = 0;
};

// Kept apart from IPurchaseHandler, so that a dynamic_cast tells whether a handler can restore.
class IPurchaseHandlerAppleExtension {
public:
    virtual ~IPurchaseHandlerAppleExtension() = default;

    virtual void RestorePurchase(Callback<PurchaseProducts> onSuccess, Callback<QString> onFailure) = 0;
};
