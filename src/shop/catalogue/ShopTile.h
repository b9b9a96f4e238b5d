#pragma once

#include "platform/scene/Component.h"
#include "services/purchase/StorePrice.h"

// A tile that sells one store product.
class ShopTile : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    VIEW_STATE(QString, priceText)
    VIEW_STATE(bool, canBuy)

public:
    // A product without a price stays inactive.
    void ActivateButton(bool active);
    Q_INVOKABLE void ItemButtonPressed();

protected:
    virtual QString StoreID() const = 0;
    void UpdatePrice();

private:
    bool buttonActive = false;
};
