/*
 * Plays a shop from request to grant, with a JSON ledger as its memory. InitiatePurchase leads to
 * ShowSheet, a confirmed sheet to Pay, and Pay writes the ledger before Deliver hands the product
 * to the listener. Deliver then waits for Prefs to store the grant before it strikes the ledger
 * entry. Entries that were not finished come back through DeliverLeftovers, which needs both a
 * completed start and ReleaseLeftovers. Reports to the backend run beside this, with a ledger
 * section of their own.
 */
#include "platform/standins/SandboxStore.h"

#include "platform/device/Device.h"
#include "platform/standins/Sandbox.h"
#include "platform/standins/SandboxCatalogue.h"
#include "platform/standins/SandboxSheet.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"

#include <QUuid>

namespace {

constexpr auto LEDGER_FILE = "sandbox-store.json";
constexpr auto UNDELIVERED = "undelivered";
constexpr auto UNREPORTED = "unreported";
constexpr auto OWNED = "owned";
constexpr auto SUBSCRIPTIONS = "subscriptions";
// 30 days make 2,592,000 seconds.
constexpr qint64 PERIOD_SECONDS = SandboxStore::SUBSCRIPTION_DAYS * 86'400LL;

using Fault = Sandbox::Fault;

qint64 UnixSeconds()
{
    return DeviceClock::UtcNow().ToUnixMilliseconds() / 1000;
}

DateTime FromUnixSeconds(qint64 seconds)
{
    return DateTime::UnixEpoch().AddTicks(seconds * TimeSpan::TICKS_PER_SECOND);
}

QString Terms(StoreProductType type, const QString& price)
{
    if (type != StoreProductType::Subscription)
        return price;
    return QString("%1 every %2 days").arg(price).arg(SandboxStore::SUBSCRIPTION_DAYS);
}

QString Note(StoreProductType type)
{
    if (type != StoreProductType::Subscription)
        return "This is a test purchase. No money is taken.";
    // The first period is paid for and the renewals follow it: (5 + 1) * 30 gives 180 days.
    return QString("This test subscription takes no money, and ends by itself after %1 days.")
        .arg((SandboxStore::MAX_RENEWALS + 1) * SandboxStore::SUBSCRIPTION_DAYS);
}

} // namespace

void SandboxStore::Initialize(const QString& storeName, const QList<StoreProductDefinition>& products,
                              StoreListener& newListener)
{
    Sandbox::Record("store", "start", {{"store", storeName}});
    catalogue = products;
    listener = &newListener;
    // The outcome is posted to the game loop, so the listener does not hear of it inside this
    // call.
    GameLoop::Post({this, &SandboxStore::FinishStart});
}

void SandboxStore::FinishStart()
{
    // On either failure `started` stays false, which also holds back the leftovers.
    if (Sandbox::Fails(Fault::StoreStart) || !Device::IsReachable())
        return listener->OnInitializeFailed(StoreStartFailure::PurchasingUnavailable);
    // An empty catalogue ends here too, since none_of is true for an empty list.
    if (std::ranges::none_of(Products(), &StoreProduct::availableToPurchase))
        return listener->OnInitializeFailed(StoreStartFailure::NoProductsAvailable);
    started = true;
    listener->OnInitialized();
    // Comes after OnInitialized, so the listener knows the store has started before a leftover
    // purchase reaches it.
    DeliverLeftovers();
}

QList<StoreProduct> SandboxStore::Products()
{
    QList<StoreProduct> products;
    for (const StoreProductDefinition& definition : std::as_const(catalogue)) {
        const auto found = SandboxListing::Of(definition.id);
        // A product without a listing stays in the result, marked as not available and with the
        // fields of an empty listing.
        const SandboxListing listing = found.value_or(SandboxListing{});
        products.append({definition, found.has_value(), Owns(definition.id), listing.title, "USD", listing.Price()});
    }
    return products;
}

void SandboxStore::InitiatePurchase(const QString& productId, const QString& developerPayload)
{
    Sandbox::Record("store", "request", {{"product", productId}, {"payload", developerPayload}});
    GameLoop::Post({this, [this, productId] { ShowSheet(productId); }});
}

void SandboxStore::ShowSheet(const QString& productId)
{
    const StoreProductDefinition* product = Definition(productId);
    const auto listing = SandboxListing::Of(productId);
    if (!product || !listing)
        return listener->OnPurchaseFailed(productId, "ProductUnavailable");
    // Consumables are never entered as owned, so they can be bought again and again. A
    // subscription can be bought again once it has ended.
    if (Owns(productId))
        return listener->OnPurchaseFailed(productId, "DuplicateTransaction");

    // The answer keeps its own copy of the definition, because `product` points into `catalogue`,
    // which another Initialize would replace while the sheet is open.
    SandboxSheet::Ask({.title = "SANDBOX STORE",
                       .picture = listing->picture,
                       .headline = listing->title,
                       .text = Terms(product->type, listing->Price()),
                       .note = Note(product->type),
                       .confirm = product->type == StoreProductType::Subscription ? "SUBSCRIBE" : "BUY",
                       .decline = "CANCEL"},
                      {this, [this, product = *product](bool confirmed) {
                           if (confirmed)
                               Pay(product);
                           else
                               listener->OnPurchaseFailed(product.id, "UserCancelled");
                       }});
}

void SandboxStore::Pay(const StoreProductDefinition& product)
{
    // Asked again here, as the connection may have gone while the sheet was open.
    if (!Device::IsReachable())
        return listener->OnPurchaseFailed(product.id, "PurchasingUnavailable");
    if (Sandbox::Fails(Fault::StorePayment))
        return listener->OnPurchaseFailed(product.id, "PaymentDeclined");

    const QString transaction = QUuid::createUuid().toString(QUuid::Id128);
    // The entries of one purchase are gathered in memory and written by the single SaveLedger
    // below, so the file gets all of them or none.
    Put(UNDELIVERED, transaction, product.id);
    Put(UNREPORTED, transaction, product.id);
    if (product.type == StoreProductType::NonConsumable)
        Put(OWNED, product.id, true);
    // A purchase after the subscription has ended overwrites the old entry, so the periods count
    // from 1 again.
    if (product.type == StoreProductType::Subscription)
        Put(SUBSCRIPTIONS, product.id, QJsonObject{{"start", UnixSeconds()}, {"periods", 1}, {"renews", true}});
    if (!SaveLedger()) {
        // Dropping the ledger in memory makes the next Section read the file again, so the failed
        // purchase leaves no trace that a later save could write.
        ledger.reset();
        return listener->OnPurchaseFailed(product.id, "Unknown");
    }

    Sandbox::Record("store", "paid", {{"product", product.id}});
    // When this fault strikes, the purchase is paid but stays under "undelivered", and
    // DeliverLeftovers brings it later.
    if (!Sandbox::Fails(Fault::StoreDelivery))
        Deliver(transaction, product.id);
    ReportPurchases();
}

void SandboxStore::Deliver(const QString& transaction, const QString& productId)
{
    const StoreProductDefinition* product = Definition(productId);
    // A purchase whose product is not in the catalogue stays in the ledger. One handled in this
    // run may still be listed there while it waits for the disk, and must not be granted a second
    // time.
    if (!product || handledThisRun.contains(transaction))
        return;
    // Noted before the listener is asked, so a purchase it does not complete is not offered again
    // until the next run.
    handledThisRun.insert(transaction);

    // The mark reaches the disk in one commit with the grant. A kill before that loses both, and the purchase comes
    // again; a kill after it, with the ledger not yet written, does not pay twice.
    const QString mark = "SandboxStoreGranted_" + transaction;
    // A mark that is already there means an earlier run stored the grant but not the ledger. Then
    // only the entry is left to clear.
    if (!Prefs::HasKey(mark)) {
        if (listener->ProcessPurchase(*product) != PurchaseProcessing::Complete)
            return;
        Prefs::SetInt(mark, 1);
    }
    Prefs::WhenStored({this, [this, transaction, productId, mark] {
                           // By now the grant and its mark are on disk, so the entry may go.
                           Put(UNDELIVERED, transaction, QJsonValue::Undefined);
                           // The mark outlives the entry: were it deleted while the file still
                           // lists the purchase, the next start would grant it again.
                           if (SaveLedger())
                               Prefs::DeleteKey(mark);
                           Sandbox::Record("store", "completed", {{"product", productId}});
                       }});
}

void SandboxStore::ReleaseLeftovers()
{
    leftoversReleased = true;
    GameLoop::Post({this, &SandboxStore::DeliverLeftovers});
}

void SandboxStore::DeliverLeftovers()
{
    // FinishStart and ReleaseLeftovers both lead here in either order, and the later of the two
    // gets through.
    if (!started || !leftoversReleased)
        return;
    const QJsonObject undelivered = Section(UNDELIVERED);
    for (auto entry = undelivered.begin(); entry != undelivered.end(); ++entry)
        Deliver(entry.key(), entry->toString());
    ReportPurchases();
}

// A real store tells the backend by itself. One that fails is reported again with the next purchase or login.
void SandboxStore::ReportPurchases()
{
    const QJsonObject unreported = Section(UNREPORTED);
    if (!reportToBackend)
        return;
    for (const QString& transaction : unreported.keys()) {
        const QString productId = unreported[transaction].toString();
        // An entry leaves the ledger only when the receiver runs this, so the same transaction can
        // be reported more than once.
        const Action forget{this, [this, transaction] {
                                Put(UNREPORTED, transaction, QJsonValue::Undefined);
                                SaveLedger();
                            }};
        // The price is taken from the listing at the time of the report. Without a listing the
        // entry stays unreported.
        if (const auto listing = SandboxListing::Of(productId))
            reportToBackend(transaction, productId, listing->priceCents, forget);
    }
}

void SandboxStore::RestoreTransactions(Callback<bool> onDone)
{
    Sandbox::Record("store", "restore");
    GameLoop::Post({this, [this, onDone] {
                        if (Sandbox::Fails(Fault::StoreRestore) || !Device::IsReachable())
                            return onDone(false);
                        for (const StoreProductDefinition& product : std::as_const(catalogue)) {
                            // Covers non-consumables and running subscriptions. The listener's
                            // answer is not used, as no ledger entry depends on it.
                            if (Owns(product.id))
                                listener->ProcessPurchase(product);
                        }
                        onDone(true);
                    }});
}

std::optional<StoreSubscription> SandboxStore::Subscription(const QString& productId)
{
    QJsonObject terms = Section(SUBSCRIPTIONS).value(productId).toObject();
    if (terms.isEmpty())
        return std::nullopt;

    const qint64 now = UnixSeconds();
    const qint64 start = terms.value("start").toInteger();
    // Reads `terms` anew at each call, so the end moves on as the loop below adds periods.
    const auto periodEnd = [&] { return start + terms.value("periods").toInt() * PERIOD_SECONDS; };
    // Renewals that fell due since the last question are made up for now.
    while (terms.value("renews").toBool() && now >= periodEnd()) {
        // Asked on day 65, a subscription with one period goes from an end at day 30 to 60 and
        // then 90, and stops with three. From day 180 on, six periods exceed the five renewals
        // allowed, and it ends.
        const int periods = terms.value("periods").toInt();
        if (periods > MAX_RENEWALS || Sandbox::Fails(Fault::StoreRenewal))
            terms["renews"] = false;
        else
            terms["periods"] = periods + 1;
        // Each step is saved, so a renewal that failed stays failed and is not drawn again at the
        // next question.
        Put(SUBSCRIPTIONS, productId, terms);
        SaveLedger();
    }
    // `renews` turns false only after a period has run out, so it also tells whether the
    // subscription is active.
    return StoreSubscription{terms.value("renews").toBool(), FromUnixSeconds(start), FromUnixSeconds(periodEnd())};
}

const StoreProductDefinition* SandboxStore::Definition(const QString& productId) const
{
    const auto found = std::ranges::find(catalogue, productId, &StoreProductDefinition::id);
    return found == catalogue.end() ? nullptr : &*found;
}

bool SandboxStore::Owns(const QString& productId)
{
    const auto subscription = Subscription(productId);
    // An entry under "subscriptions" decides by itself; "owned" counts only when there is none.
    return subscription ? subscription->active : Section(OWNED).contains(productId);
}

QJsonObject SandboxStore::Section(const QString& name)
{
    // The file is read at first use, and again after Pay has dropped the ledger.
    if (!ledger)
        ledger = Sandbox::Load(LEDGER_FILE);
    return ledger->value(name).toObject();
}

void SandboxStore::Put(const QString& section, const QString& key, const QJsonValue& value)
{
    // Section returns a copy, so the changed section has to be put back. The call also makes sure
    // that `ledger` is loaded before it is used below.
    QJsonObject entries = Section(section);
    entries.insert(key, value);
    ledger->insert(section, entries);
}

bool SandboxStore::SaveLedger()
{
    // Needs a loaded ledger; the callers have each called Put before.
    return Sandbox::Save(LEDGER_FILE, *ledger);
}
