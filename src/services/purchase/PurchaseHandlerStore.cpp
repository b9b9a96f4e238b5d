/*
 * Registers the catalogue with the device's store, starts purchases there and turns the store's
 * answers into the callbacks that the purchase service passed in. Init keeps its callbacks and
 * calls the virtual StartStore, where the handler of each platform picks a store name and the ID
 * field to register. BuyProduct leaves one pending request, which ProcessPurchase or
 * OnPurchaseFailed takes out when the store answers for that product. A delivery can also come
 * with no request waiting, and then a product other than a subscription is still granted, but
 * nobody is called back.
 */
#include "services/purchase/PurchaseHandlerStore.h"

#include "foundation/core/LogManager.h"
#include "platform/device/Random.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/ServiceHooks.h"
#include "services/purchase/PurchaseManager.h"
#include "services/purchase/RevenueTracking.h"

namespace {

QString RandomPayload()
{
    constexpr int LENGTH = 16;
    const QString alphabet = "1234567890abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString payload;
    while (payload.size() < LENGTH)
        payload += alphabet[Random::Range(0, static_cast<int>(alphabet.size()))];
    Log::Info("randomString: " + payload);
    return payload;
}

bool Grant(const QString& productID)
{
    // Set only after the reward call has returned, so a call that throws leaves it false and the
    // purchase is not completed.
    bool granted = false;
    Guarded([&] {
        ServiceHooks::rewardCoins(productID);
        granted = true;
    });
    return granted;
}

} // namespace

void TraceRestore(const QString& step)
{
    CrashlyticsLogCreator::Log(step);
    LogManager::Log(step, 1);
}

void PurchaseHandlerStore::Init(const PurchaseConfiguration& configuration, Callback<PurchaseProducts> onSuccess,
                                Callback<QString> onFailure)
{
    OnInitializedSuccessfulCallback = std::move(onSuccess);
    OnInitializedFailureCallback = std::move(onFailure);
    StartStore(configuration);
}

void PurchaseHandlerStore::StartStore(const PurchaseConfiguration& configuration)
{
    Log::Info("IAP Init");
    Register(configuration, "GooglePlay", &ProductConfiguration::GooglePlayID);
}

void PurchaseHandlerStore::Register(const PurchaseConfiguration& configuration, const QString& storeName,
                                    QString ProductConfiguration::*storeID)
{
    QList<StoreProductDefinition> catalogue;
    for (const ProductConfiguration& product : configuration.productConfigurations)
        catalogue.append({product.id, product.*storeID, product.productType});
    Store::Get().Initialize(storeName, catalogue, *this);
}

void PurchaseHandlerStore::OnInitialized()
{
    // Runs before the callback because the Apple handler sets catalogueLoaded here; a listener
    // that restores at once would otherwise be refused.
    NoteInitialized();
    OnInitializedSuccessfulCallback(CreatePurchaseProductsFromLoadedProducts());
}

void PurchaseHandlerStore::NoteInitialized()
{
    Log::Info("IAP: OnInitialized");
}

PurchaseProducts PurchaseHandlerStore::CreatePurchaseProductsFromLoadedProducts()
{
    PurchaseProducts products;
    for (const StoreProduct& product : Store::Get().Products()) {
        // Products that the store knows but cannot sell now are left out, so the service treats
        // them as not loaded.
        if (product.availableToPurchase)
            products.append({product.definition.id, product.localizedTitle, product.localizedTitle,
                             product.isoCurrencyCode, product.localizedPrice, product.definition.type, product.owned});
    }
    return products;
}

void PurchaseHandlerStore::OnInitializeFailed(StoreStartFailure reason)
{
    constexpr std::array TEXTS{"Purchasing Unavailable", "No Products Available", "App Not Known"};
    // The failure reason is used as an index, so the texts must keep the order of the
    // StoreStartFailure values: a reason with value 1 gives "No Products Available".
    OnInitializedFailureCallback(TEXTS.at(static_cast<size_t>(reason)));
}

void PurchaseHandlerStore::BuyProduct(const QString& productID, Action onSuccess, Callback<QString> onFailure)
{
    // Stored before the store is called, so that an answer arriving during the call finds it.
    // There is room for one request, and a second would replace the first; PurchaseManager's busy
    // flag keeps them apart.
    request = {productID, std::move(onSuccess), std::move(onFailure)};
    Store::Get().InitiatePurchase(productID, CurrentPlatform::Is(CurrentPlatform::ANDROID) ? RandomPayload() : "");
}

std::optional<PurchaseHandlerStore::Request> PurchaseHandlerStore::TakeRequest(const QString& productID)
{
    if (!request || request->productID != productID)
        return std::nullopt;
    // Empties the slot while handing the request over, so it is answered once and its callback may
    // start a new purchase without having that one wiped.
    return std::exchange(request, std::nullopt);
}

PurchaseProcessing PurchaseHandlerStore::ProcessPurchase(const StoreProductDefinition& product)
{
    Log::Info("ProcessPurchase: " + product.storeSpecificId);
    LogManager::Log("ProcessPurchase: " + product.storeSpecificId, 1);

    // A restore brings back what was granted long ago. A consumable is never restored, so that one is new.
    if (PurchaseManager::instance.isRestoring && product.type != StoreProductType::Consumable)
        return PurchaseProcessing::Complete;

    const auto waiting = TakeRequest(product.id);
    const bool isSubscription = product.type == StoreProductType::Subscription;
    // A subscription that nobody asked for in this run is acknowledged without a grant, a callback
    // or tracking.
    if (isSubscription && !waiting)
        return PurchaseProcessing::Complete;

    // What is paid for and not granted stays with the store, which delivers it again at the next start.
    if (!Grant(product.id)) {
        if (waiting)
            waiting->onFailure("GrantFailed");
        return PurchaseProcessing::Pending;
    }
    ServiceHooks::OnPurchaseGranted.Invoke();

    if (waiting) {
        // This runs PurchaseManager's success handler, with its events, before the revenue is
        // tracked. Tracking comes last and under Guarded because the coins are already given and
        // the store must still be told Complete. Subscriptions are not tracked.
        waiting->onSuccess();
        if (!isSubscription)
            Guarded([&] { TrackSuccessfullPurchase(product.id); });
    }
    return PurchaseProcessing::Complete;
}

void PurchaseHandlerStore::OnPurchaseFailed(const QString& productID, const QString& reason)
{
    Log::Info("PURCHASE FAILED: " + reason);
    // A failure reported for another product finds no match and leaves the waiting request in
    // place.
    if (const auto waiting = TakeRequest(productID))
        waiting->onFailure(reason);
}

void PurchaseHandlerAmazonStore::StartStore(const PurchaseConfiguration& configuration)
{
    Register(configuration, "AmazonApps", &ProductConfiguration::GooglePlayID);
}

void PurchaseHandlerAppleAppStore::StartStore(const PurchaseConfiguration& configuration)
{
    Register(configuration, "AppleAppStore", &ProductConfiguration::AppleAppStoreID);
}

void PurchaseHandlerAppleAppStore::NoteInitialized()
{
    catalogueLoaded = true;
    LogManager::Log("PurchaseHandlerAppleAppStore - OnInitialized", 1);
}

void PurchaseHandlerAppleAppStore::RestorePurchase(Callback<PurchaseProducts> onSuccess, Callback<QString> onFailure)
{
    // Holds its own copies of both callbacks, since the store may answer after this method has
    // returned. On success the product list is read afresh, so it carries the ownership that the
    // restore brought.
    const auto finish = [onSuccess, onFailure](bool restored) {
        if (restored)
            onSuccess(CreatePurchaseProductsFromLoadedProducts());
        else
            onFailure("Restore Failed");
    };

    TraceRestore("In Method PurchaseHandlerAppleAppStore.RestorePurchase:  Call appleExtensions.RestoreTransactions");
    // Before the catalogue has loaded the store is not asked at all, and the caller gets its
    // failure within this call.
    if (catalogueLoaded)
        return Store::Get().RestoreTransactions({this, finish});
    CrashlyticsLogCreator::Log("In Method PurchaseHandlerAppleAppStore.RestorePurchase:  appleExtensions == null");
    finish(false);
}
