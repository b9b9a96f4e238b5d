#pragma once

#include "platform/core/Callback.h"
#include "platform/services/Service.h"
#include "platform/time/DateTime.h"

#include <QList>

#include <optional>

enum class StoreProductType { Consumable, NonConsumable, Subscription };

struct StoreProductDefinition {
    QString id; // the game's own
    QString storeSpecificId;
    StoreProductType type = StoreProductType::Consumable;
};

struct StoreProduct {
    StoreProductDefinition definition;
    bool availableToPurchase = false;
    bool owned = false;
    QString localizedTitle;
    QString isoCurrencyCode;
    QString localizedPrice;
};

// Dates are UTC, in whole seconds.
struct StoreSubscription {
    bool active = false;
    DateTime start;
    DateTime periodEnd; // moves on with each renewal; once the subscription has ended, when it did
};

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseProcessing { Complete, Pending };

class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(StoreStartFailure reason) = 0;
    // A purchase is delivered again at every start until this has answered `Complete`.
    virtual PurchaseProcessing ProcessPurchase(const StoreProductDefinition& product) = 0;
    // `reason` is a name such as "UserCancelled".
    virtual void OnPurchaseFailed(const QString& productId, const QString& reason) = 0;
};

// The device's app store. It answers on a later frame.
class Store : public Service<Store> {
public:
    // The listener must outlive the store's answers.
    virtual void Initialize(const QString& storeName, const QList<StoreProductDefinition>& catalogue,
                            StoreListener& listener) = 0;
    virtual QList<StoreProduct> Products() = 0;
    virtual void InitiatePurchase(const QString& productId, const QString& developerPayload) = 0;
    // Delivers again what the player owns, then answers whether that worked.
    virtual void RestoreTransactions(Callback<bool> onDone) = 0;

    // Purchases left over from an earlier run wait for this, since a cloud load would undo their grants.
    virtual void ReleaseLeftovers() = 0;

    // Nothing if the player never subscribed. It answers offline and before `Initialize` too, and knows of a purchase
    // before that is delivered.
    virtual std::optional<StoreSubscription> Subscription(const QString& productId) = 0;
};
