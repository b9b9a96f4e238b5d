#include "services/purchase/PurchaseConfiguration.h"

PurchaseConfiguration PurchaseConfiguration::Shipped()
{
    using enum StoreProductType;
    PurchaseConfiguration shipped;
    const auto add = [&](const QString& id, StoreProductType type) {
        shipped.productConfigurations.append({id, "com.tindrel.felmarsh." + id, "felmarsh." + id.toLower(), type});
    };

    // "removeads" is a coin pack like the others: it is any purchase that ends the interstitials.
    for (const char* id :
         {"removeads", "pack1", "pack2", "pack3", "pack4", "pack5", "pack6", "bucket1", "bucket2", "bucket3"})
        add(id, Consumable);
    add("VIPClub", Subscription);
    for (const int dollars : {1, 4, 9, 14, 29, 49, 59, 69, 79, 89, 99})
        add(QString("wheel_%1_99").arg(dollars), Consumable);

    // An offer may have any price up to $99.99; dearer ones are bundles of the $49.99 and $99.99 packs.
    for (int dollars = 0; dollars < 400; dollars += dollars < 99 ? 1 : 50)
        add(QString("liveops_%1_99").arg(dollars), Consumable);
    return shipped;
}
