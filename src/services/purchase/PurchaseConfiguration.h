#pragma once

#include "platform/services/Store.h"

struct ProductConfiguration {
    using ProductType = StoreProductType;

    QString id;
    QString AppleAppStoreID;
    QString GooglePlayID; // the Amazon store's too
    ProductType productType = ProductType::Consumable;
};

struct PurchaseConfiguration {
    QList<ProductConfiguration> productConfigurations;

    // Everything that the game sells.
    static PurchaseConfiguration Shipped();
};
