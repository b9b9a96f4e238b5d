#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"
#include "services/purchase/IPurchaseHandler.h"

struct PurchaseEvent {
    PurchaseProduct product;
};

struct PurchaseFailedEvent {
    QString error;
};

// The game's one road to the store, one request at a time. A purchase goes: `StoreProcessStarts`, the store's sheet,
// the grant, `OnProductPurchasedEvent`, `StoreProcessEnds`, the revenue tracking.
class PurchaseManager {
public:
    static PurchaseManager instance;

    static inline Event<> StoreProcessStarts;
    static inline Event<> StoreProcessEnds;

    Event<> OnInitialisedEvent;
    Event<PurchaseFailedEvent> OnInitialisedFailedEvent;
    Event<PurchaseEvent> OnProductPurchasedEvent;
    Event<PurchaseFailedEvent> OnProductPurchasedFailedEvent;
    Event<> OnPurchaseRestoredEvent;
    Event<PurchaseFailedEvent> OnPurchaseRestoredFailedEvent;
    // None of the game's stores defers a purchase.
    Event<PurchaseEvent> OnPurchaseDeferredEvent;

    // Written only by the service.
    bool isReady = false;
    bool isFailed = false;
    bool isRestoring = false;
    bool isBusy = false;

    void Init(const PurchaseConfiguration& configuration);
    void RetryInit();

    bool HasProduct(const QString& productID) const;
    // Both throw std::invalid_argument for a product that is not loaded.
    void BuyProduct(const QString& productID);
    PurchaseProduct GetPurchaseProduct(const QString& productID) { return LoadedProduct(productID); }
    // Buys on the next frame.
    Routine BuyProductWithDelay(QString productID);

    // Only iOS has anything to do; elsewhere this succeeds at once.
    void RestorePurchases(bool showLoader);

private:
    PurchaseProduct& LoadedProduct(const QString& productID);

    void OnInitSuccessful(const PurchaseProducts& loaded);
    void OnInitFailed(const QString& error);
    void OnBuyProductSuccessful();
    void OnBuyProductFailed(const QString& error);
    void OnRestoreSuccessful(const PurchaseProducts& loaded);
    void OnRestoreFailed(const QString& error);

    template <class... Args>
    Callback<Args...> Reply(void (PurchaseManager::*method)(const Args&...))
    {
        return {NO_OWNER, std::bind_front(method, this)};
    }

    PurchaseConfiguration purchasingConfiguration;
    std::unique_ptr<IPurchaseHandler> purchaseHandler;
    PurchaseProducts products;
    QString currProductID;
};
