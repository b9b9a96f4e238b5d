/*
 * Fills the three offers of the premium face and turns a store purchase into a premium spin.
 * Enabling it subscribes to the store, picks the offers of the player's segment and builds their
 * rows; disabling it ends the subscriptions. A press only starts the purchase: the spin is
 * announced when the store reports the product as bought.
 */
#include "progression/wheels/SpinningWheelPremiumModules.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/audio/Audio.h"
#include "progression/wheels/WheelAnimation.h"
#include "services/purchase/PurchaseManager.h"
#include "services/purchase/StorePrice.h"

void SpinningWheelPremiumModules::OnEnable()
{
    // The store may become ready after the offers are shown; the rows are then built again with
    // their prices.
    PurchaseManager::instance.OnInitialisedEvent.AddListener(this, &SpinningWheelPremiumModules::FillModules);
    PurchaseManager::instance.OnProductPurchasedEvent.AddListener(this,
                                                                  &SpinningWheelPremiumModules::OnProductPurchased);
    // Must come before `FillModules`, which reads these offers, as does `OnModulePressed`.
    premiumSpins = SpinningWheelData::GetPremiumSpinsFromSegment(PlayFabSegments::CurrentPurchaseSegment());
    FillModules();
}

void SpinningWheelPremiumModules::OnDisable()
{
    PurchaseManager::instance.OnInitialisedEvent.RemoveListeners(this);
    PurchaseManager::instance.OnProductPurchasedEvent.RemoveListeners(this);
}

void SpinningWheelPremiumModules::FillModules()
{
    QVariantList rows;
    for (const PremiumSpinProduct& spin : premiumSpins) {
        rows.append(QVariantMap{
            {"coins", WheelCoinsText(SpinningWheelData::GetFactoredValue(spin.coins, WheelSliceValueType::SuperHigh))},
            {"price", StorePrice(spin.productID)},
        });
    }
    modules = rows;
}

void SpinningWheelPremiumModules::OnModulePressed(int index)
{
    Audio::PlayClick();
    // `index` must be a row of `modules`, 0 to 2; the rows stand in the order of `premiumSpins`.
    PurchaseManager::instance.BuyProduct(premiumSpins[static_cast<size_t>(index)].productID);
}

void SpinningWheelPremiumModules::OnProductPurchased(const PurchaseEvent& purchase)
{
    // The store reports other products here too. Those have no record and are passed over.
    const PremiumSpinProduct* spin = SpinningWheelData::GetPremiumSpinFromProductID(purchase.product.id);
    if (!spin)
        return;
    PlayFabHandler::SaveDataToCloud(false);
    Log::Info("PURCHASE PREMIUM SPIN " + purchase.product.id);
    OnPremiumSpinPurchased.Invoke(*spin);
}
