#pragma once

#include "platform/services/Store.h"

#include <QJsonObject>

// A store that takes no money. Its ledger is a file in the profile: a purchase stays there, and is delivered at every
// start, until the game has answered complete and the grant is on disk.
class SandboxStore : public QObject, public Store {
public:
    // As in the real stores' sandboxes, a subscription renews a few times and then ends by itself.
    static constexpr int SUBSCRIPTION_DAYS = 30;
    static constexpr int MAX_RENEWALS = 5;

    static inline std::function<void(QString transaction, QString productId, qint64 priceCents, Action onDone)>
        reportToBackend;

    void Initialize(const QString& storeName, const QList<StoreProductDefinition>& catalogue,
                    StoreListener& listener) override;
    QList<StoreProduct> Products() override;
    void InitiatePurchase(const QString& productId, const QString& developerPayload) override;
    void RestoreTransactions(Callback<bool> onDone) override;
    void ReleaseLeftovers() override;
    std::optional<StoreSubscription> Subscription(const QString& productId) override;

private:
    // The ledger's sections are objects: "undelivered" and "unreported" hold product ids by transaction, "owned" and
    // "subscriptions" go by product id.
    QJsonObject Section(const QString& name);
    // An undefined value removes the entry. Only `SaveLedger` writes to the file.
    void Put(const QString& section, const QString& key, const QJsonValue& value);
    bool SaveLedger();

    const StoreProductDefinition* Definition(const QString& productId) const;
    bool Owns(const QString& productId);
    void FinishStart();
    void ShowSheet(const QString& productId);
    void Pay(const StoreProductDefinition& product);
    void Deliver(const QString& transaction, const QString& productId);
    void DeliverLeftovers();
    void ReportPurchases();

    std::optional<QJsonObject> ledger;
    QList<StoreProductDefinition> catalogue;
    StoreListener* listener = nullptr;
    bool started = false;
    bool leftoversReleased = false;
    QSet<QString> handledThisRun;
};
