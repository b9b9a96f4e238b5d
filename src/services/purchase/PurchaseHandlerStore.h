#pragma once

#include "services/purchase/IPurchaseHandler.h"

// Stands between the purchase service and the device's store, and has every delivered purchase granted.
class PurchaseHandlerStore : public QObject, public IPurchaseHandler, public StoreListener {
public:
    void Init(const PurchaseConfiguration& configuration, Callback<PurchaseProducts> onSuccess,
              Callback<QString> onFailure) override;
    void BuyProduct(const QString& productID, Action onSuccess, Callback<QString> onFailure) override;

    void OnInitialized() override;
    void OnInitializeFailed(StoreStartFailure reason) override;
    PurchaseProcessing ProcessPurchase(const StoreProductDefinition& product) override;
    void OnPurchaseFailed(const QString& productID, const QString& reason) override;

protected:
    virtual void StartStore(const PurchaseConfiguration& configuration);
    virtual void NoteInitialized();
    void Register(const PurchaseConfiguration& configuration, const QString& storeName,
                  QString ProductConfiguration::*storeID);
    static PurchaseProducts CreatePurchaseProductsFromLoadedProducts();

private:
    struct Request {
        QString productID;
        Action onSuccess;
        Callback<QString> onFailure;
    };

    // The waiting request, if it is for this product: a delivery of another must leave it waiting.
    std::optional<Request> TakeRequest(const QString& productID);

    Callback<PurchaseProducts> OnInitializedSuccessfulCallback;
    Callback<QString> OnInitializedFailureCallback;
    std::optional<Request> request;
};

class PurchaseHandlerGooglePlay : public PurchaseHandlerStore {};

class PurchaseHandlerAmazonStore : public PurchaseHandlerStore {
protected:
    void StartStore(const PurchaseConfiguration& configuration) override;
};

class PurchaseHandlerAppleAppStore : public PurchaseHandlerStore, public IPurchaseHandlerAppleExtension {
public:
    void RestorePurchase(Callback<PurchaseProducts> onSuccess, Callback<QString> onFailure) override;

protected:
    void StartStore(const PurchaseConfiguration& configuration) override;
    void NoteInitialized() override;

private:
    bool catalogueLoaded = false;
};

// Writes a step of a restore to the crash report and the local log.
void TraceRestore(const QString& step);
