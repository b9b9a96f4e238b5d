#pragma once

#include "platform/scene/Component.h"

// Tells a button that opens the shop whether a special pack or a sale is on.
class ShopButtonSaleIconHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, saleState)

protected:
    void Update() override;
};
