/*
 * Declares a shop tile that holds a snapshot of the bucket, which UpdateUI replaces as a whole,
 * while ShopTile prices and sells it by StoreID.
 */
#pragma once

#include "shop/bucket/GoldenBucketInfoPopup.h"
#include "shop/bucket/GoldenBucketState.h"
#include "shop/catalogue/ShopTile.h"

// The bucket's tile in the coin shop.
class GoldenBucketModule : public ShopTile {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(GoldenBucketState, bucket)

public:
    void UpdateUI();
    Q_INVOKABLE void InfoButtonPressed() { GoldenBucketInfoPopup::InfoButtonPressed(); }

protected:
    QString StoreID() const override;
    void OnEnable() override;
    void OnDisable() override;
};
