#pragma once

#include "platform/scene/Component.h"
#include "progression/wheels/SpinningWheelData.h"

struct PurchaseEvent;

// The three paid spins that the coin wheel offers after its free one.
class SpinningWheelPremiumModules : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Each has `coins`, its top prize, and `price`, which is empty until the store is ready.
    VIEW_STATE(QVariantList, modules)

public:
    // Only while the offers are shown.
    Event<PremiumSpinProduct> OnPremiumSpinPurchased;

    Q_INVOKABLE void OnModulePressed(int index);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillModules();
    void OnProductPurchased(const PurchaseEvent& purchase);

    std::span<const PremiumSpinProduct> premiumSpins;
};
