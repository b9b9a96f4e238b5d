/*
 * Runs the game's purchases as a small state machine over one platform handler. Init picks the
 * handler and loads the products; BuyProduct and RestorePurchases then set isBusy, pass the work
 * to the handler and return. The handler's reply comes back to one of the private On... methods,
 * which clears the flags before it raises the public events, so a listener sees a manager that can
 * take the next call. StoreProcessStarts and StoreProcessEnds bracket the work for whoever shows a
 * loader.
 */
#include "services/purchase/PurchaseManager.h"

#include "platform/text/Format.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/HandlerCreator.h"
#include "services/purchase/PurchaseHandlerStore.h"

#include <QScopeGuard>

namespace {

constexpr auto BUSY_WARNING = "PurchaseManager is busy! Call will be ignored. Deactivate users UI while "
                              "PurchaseManager is busy to prevent this warning.";

void Breadcrumb(const QString& line)
{
    CrashlyticsLogCreator::Log("In Method " + line);
}

// With no listener on the event, neither the exception is logged nor the event sent. The callers
// reset their flags first, so the state is right in both cases.
void ReportFailure(Event<PurchaseFailedEvent>& event, const QString& step, const QString& error)
{
    if (!event.HasListeners())
        return;
    Log::Exception(std::runtime_error(("PurchaseManager - " + step + " - Error: " + error).toStdString()));
    event.Invoke({error});
}

} // namespace

PurchaseManager PurchaseManager::instance;

void PurchaseManager::Init(const PurchaseConfiguration& configuration)
{
    // Kept so that RetryInit can load the same catalogue again after a failure, with the handler
    // that was created here.
    purchasingConfiguration = configuration;
    Log::Info("Init Purchase Manager: " + CurrentPlatform::Platform());
    const HandlerTable<QString, IPurchaseHandler> handler{
        {CurrentPlatform::IOS, HandlerCreator<PurchaseHandlerAppleAppStore>::Create<IPurchaseHandler>},
        {CurrentPlatform::ANDROID, HandlerCreator<PurchaseHandlerGooglePlay>::Create<IPurchaseHandler>},
        {CurrentPlatform::FIREOS, HandlerCreator<PurchaseHandlerAmazonStore>::Create<IPurchaseHandler>},
        {CurrentPlatform::EDITOR, HandlerCreator<PurchaseHandlerStore>::Create<IPurchaseHandler>},
    };
    purchaseHandler = handler.at(CurrentPlatform::Platform())();
    RetryInit();
}

void PurchaseManager::RetryInit()
{
    // Does nothing until Init has created a handler.
    if (purchaseHandler)
        purchaseHandler->Init(purchasingConfiguration, Reply(&PurchaseManager::OnInitSuccessful),
                              Reply(&PurchaseManager::OnInitFailed));
}

void PurchaseManager::OnInitSuccessful(const PurchaseProducts& loaded)
{
    isBusy = false;
    isReady = true;
    isFailed = false;
    const QString line = "PurchaseManager.OnInitSuccessful - products.Count = " + QString::number(loaded.size());
    Breadcrumb(line);
    Log::Info(line);
    // Stored before the event goes out, so listeners can already look products up.
    products = loaded;
    OnInitialisedEvent.Invoke();
}

void PurchaseManager::OnInitFailed(const QString& error)
{
    Log::Info("ON INIT HANDLER FAILED");
    isBusy = false;
    isReady = false;
    isFailed = true;
    ReportFailure(OnInitialisedFailedEvent, "OnInitFailed", error);
}

bool PurchaseManager::HasProduct(const QString& productID) const
{
    return std::ranges::find(products, productID, &PurchaseProduct::id) != products.end();
}

// Returns a reference into the product list, so a change to it lasts, but it is valid only until
// the list is replaced by the next load or restore. GetPurchaseProduct hands out a copy instead.
PurchaseProduct& PurchaseManager::LoadedProduct(const QString& productID)
{
    const QString method = "_GetPurchaseProduct_:  ";
    Breadcrumb(method + "purchase is ready = " + Format::Bool(isReady) +
               ", prodicts is null = " + Format::Bool(products.isEmpty()));
    Breadcrumb(method + "products Count = " + QString::number(products.size()) + ", looking for product " + productID);

    const auto found = std::ranges::find(products, productID, &PurchaseProduct::id);
    if (found == products.end()) {
        const QString error = "productID " + productID + " not found";
        Breadcrumb(method + error);
        throw std::invalid_argument(error.toStdString());
    }
    Breadcrumb(method + "return productt = " + productID);
    return *found;
}

void PurchaseManager::BuyProduct(const QString& productID)
{
    Log::Info("productID: " + productID);
    Breadcrumb("PurchaseManager.BuyProduct: productID = " + productID);
    // A refused call raises no event: the caller gets neither success nor failure.
    if (isBusy) {
        Breadcrumb("PurchaseManager.BuyProduct: PurchaseManager is busy!");
        return Log::Warning(BUSY_WARNING);
    }

    StoreProcessStarts.Invoke();
    Breadcrumb("PurchaseManager.BuyProduct: Try get Purchase Product!");
    // The start has already been announced, so if the lookup throws for an unknown product, this
    // guard sends the matching end while the exception goes on to the caller. Once the product is
    // found the guard is dismissed, because the success and failure handlers send the end
    // themselves.
    auto endIfNotFound = qScopeGuard([] { StoreProcessEnds.Invoke(); });
    const PurchaseProduct product = GetPurchaseProduct(productID);
    endIfNotFound.dismiss();
    Breadcrumb("PurchaseManager.BuyProduct:  Purchase Product is null = False");
    // The handler's success reply carries no product, so OnBuyProductSuccessful finds it by this
    // ID.
    currProductID = productID;

    // An owned non-consumable is reported as bought without going to the store, so nothing is
    // granted or tracked again.
    if (product.isPurchased && product.productType == StoreProductType::NonConsumable) {
        Log::Warning("Product already purchased");
        return OnBuyProductSuccessful();
    }
    // Must be set before the call: a reply that arrives during it clears the flag, and setting it
    // afterwards would leave the manager busy for good.
    isBusy = true;
    Breadcrumb("PurchaseManager.BuyProduct:  purchaseHandler.ByProduct");
    purchaseHandler->BuyProduct(productID, Reply(&PurchaseManager::OnBuyProductSuccessful),
                                Reply(&PurchaseManager::OnBuyProductFailed));
}

// The ID is taken by value because the coroutine resumes after the caller's own string may be
// gone.
Routine PurchaseManager::BuyProductWithDelay(QString productID)
{
    co_await NextFrame();
    BuyProduct(productID);
}

void PurchaseManager::OnBuyProductSuccessful()
{
    // A guard, so the end is sent after the purchase event, and also when the lookup below throws.
    const auto end = qScopeGuard([] { StoreProcessEnds.Invoke(); });
    isBusy = false;
    PurchaseProduct& product = LoadedProduct(currProductID);
    // Remembers the ownership in the loaded list, so that the next BuyProduct for this ID takes
    // the short way.
    if (product.productType == StoreProductType::NonConsumable)
        product.isPurchased = true;
    Breadcrumb("PurchaseManager.OnBuyProductSuccessful: currProductID = " + currProductID);
    OnProductPurchasedEvent.Invoke({product});
}

void PurchaseManager::OnBuyProductFailed(const QString& error)
{
    isBusy = false;
    ReportFailure(OnProductPurchasedFailedEvent, "OnBuyProductFailed", error);
    StoreProcessEnds.Invoke();
}

void PurchaseManager::RestorePurchases(bool showLoader)
{
    // Also null when no handler has been created yet; both cases are answered as a completed
    // restore, without touching the busy flag.
    auto* appleExtension = dynamic_cast<IPurchaseHandlerAppleExtension*>(purchaseHandler.get());
    if (!appleExtension) {
        Log::Warning("RestorePurchases is only necessary on iOS. This will be ignored on other platforms.");
        Breadcrumb("PurchaseManager.RestorePurchases: Platform is not IOS");
        return OnPurchaseRestoredEvent.Invoke();
    }
    if (isBusy) {
        TraceRestore("In Method PurchaseManager.RestorePurchases: PurchaseManager is busy!");
        return Log::Warning(BUSY_WARNING);
    }

    TraceRestore("In Method PurchaseManager.RestorePurchases: PurchaseManager is not busy");
    if (showLoader) {
        Breadcrumb("PurchaseManager.RestorePurchases: Show loader");
        StoreProcessStarts.Invoke();
    }
    // ProcessPurchase reads this flag to complete restored purchases without granting them again,
    // so it must be set before the store starts delivering and stay set until the result arrives.
    isRestoring = true;
    isBusy = true;
    TraceRestore("In Method PurchaseManager.RestorePurchases: Call purchaseHandlerAppleExtension.RestorePurchase");
    appleExtension->RestorePurchase(Reply(&PurchaseManager::OnRestoreSuccessful),
                                    Reply(&PurchaseManager::OnRestoreFailed));
}

void PurchaseManager::OnRestoreSuccessful(const PurchaseProducts& loaded)
{
    // The new list replaces the old one whole and brings the store's current ownership flags.
    products = loaded;
    isRestoring = false;
    isBusy = false;
    OnPurchaseRestoredEvent.Invoke();
    StoreProcessEnds.Invoke();
}

void PurchaseManager::OnRestoreFailed(const QString& error)
{
    isRestoring = false;
    isBusy = false;
    ReportFailure(OnPurchaseRestoredFailedEvent, "OnRestoreFailed", error);
    StoreProcessEnds.Invoke();
}
