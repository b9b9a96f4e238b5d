#pragma once

#include "platform/ui/AnimationPlayer.h"
#include "shop/catalogue/ShopTile.h"
#include "shop/events/EventSkinAsset.h"

// A tile's "2X" badge. Its animation says when the amounts begin to double.
class ShopModuleSaleIcon : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(AnimationPlayer, saleAnimator)

public:
    Event<> OnAnimationTrigger1;
    Q_INVOKABLE void AnimationTrigger1() { OnAnimationTrigger1.Invoke(); }
};

// The tile of one of the catalogue's coin packs. Its figures are the catalogue's, so it shows what it pays.
class BasicPackModule : public ShopTile {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(QString, storeID)
    VIEW_STATE(QString, oldCoinsText)
    VIEW_STATE(QString, bonusText)
    VIEW_STATE(QString, coinsText)
    VIEW_STATE(bool, doubled)
    VIEW_STATE(EventSkinAsset, skin)
    // The skin's background takes the place of the tile's own.
    VIEW_STATE(bool, skinned)
    VIEW_ITEM(ShopModuleSaleIcon, saleIcon)

public:
    // Shows the normal amounts, and during a sale goes on to double them.
    void SetupUI();

protected:
    QString StoreID() const override { return storeID; }
    void OnCreate() override;
    void OnEnable() override { SetupUI(); }

private:
    void ShowSaleIcon();
    void ChangeToSale();
    // From the normal amounts at 0 to the sale's at 1.
    void ShowAmounts(double saleShare);

    RoutineHandle saleStep;
};
