#pragma once

#include "shop/catalogue/ShopTile.h"
#include "shop/events/EventSkinAsset.h"

// The tile of the current special pack, in the live event's look.
class PackModule : public ShopTile {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, baseCoinsText)
    VIEW_STATE(QString, bonusText)
    VIEW_STATE(QString, coinsText)
    VIEW_STATE(QString, timerText)
    VIEW_STATE(bool, permanent)
    // The tier of the coin pile.
    VIEW_STATE(int, coinIcon)
    VIEW_STATE(EventSkinAsset, skin)

protected:
    QString StoreID() const override;
    void OnEnable() override { SetupUI(); }
    void Update() override;

private:
    void SetupUI();
    void UpdateTime();
};
