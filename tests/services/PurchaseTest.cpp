/*
 * Runs purchases against a sandbox store and its confirmation sheet and checks what the game is
 * told, and in which order. The fixture writes grants and purchase events as words into one shared
 * list, so a single string such as "starts grant:pack1 bought ends" pins the order between hooks
 * and events. A request goes from BuyProduct to the sheet, and its answer takes effect in later
 * frames. A purchase whose delivery fails stays with the store, and a newly started store hands it
 * over once leftovers are released.
 */
#include "ServicesFixture.h"
#include "platform/standins/SandboxSheet.h"
#include "platform/standins/SandboxStore.h"
#include "services/purchase/RevenueTracking.h"

#include <QRegularExpression>

namespace {

class Purchase : public ServicesFixture {
protected:
    Purchase()
    {
        // The hook only notes the product, so no coins are credited and the balance stays as the
        // test stored it.
        ServiceHooks::rewardCoins = [this](const QString& id) { events.append("grant:" + id); };
        Watch(PurchaseManager::StoreProcessStarts, "starts");
        Watch(PurchaseManager::StoreProcessEnds, "ends");
        Watch(SVB::purchase.OnProductPurchasedEvent, "bought");
        Watch(SVB::purchase.OnProductPurchasedFailedEvent, "failed");
        Watch(SVB::purchase.OnPurchaseRestoredEvent, "restored");
    }

    static void Answer(bool confirmed)
    {
        // The sheet is looked up only after a frame has run for the request; two more frames then
        // carry the answer back through the store.
        RunFrames(1);
        Require<SandboxSheet>()->Answer(confirmed);
        RunFrames(2);
    }

    static void Buy(const QString& id)
    {
        SVB::purchase.BuyProduct(id);
        Answer(true);
    }

    // As at the game's next start: a new store that has only its file.
    static void RestartStore()
    {
        // Faults go first, or the new store would start with the failure that the test set for the
        // old one.
        Sandbox::faults.clear();
        Store::Install(std::make_unique<SandboxStore>());
        SVB::purchase.Init(PurchaseConfiguration::Shipped());
        RunFrames(2);
    }

    // Confirms a purchase that the store then fails to deliver, restarts the store and drops the
    // words noted so far, so the next check sees only what the leftover causes.
    void LeaveOver(const QString& id)
    {
        Sandbox::faults = {Sandbox::Fault::StoreDelivery};
        Buy(id);
        RestartStore();
        events.clear();
    }

    static void ReleaseLeftovers()
    {
        Store::Get().ReleaseLeftovers();
        RunFrames(2);
    }
};

TEST_F(Purchase, IsGrantedThenAnnouncedThenTracked)
{
    QList<int> statistics;
    ServiceHooks::isLoggedIn = [] { return true; };
    ServiceHooks::setStatistic = [&](const QString&, int value, const Action&) { statistics.append(value); };
    Prefs::SetString("coins", "135000");
    Start();

    Buy("pack3");
    EXPECT_EQ(TakeEvents(), "starts grant:pack3 bought ends");
    QStringList sent;
    for (const Sandbox::Entry& entry : record) {
        if (entry.service == "attribution")
            sent.append(entry.name);
    }
    EXPECT_EQ(sent, (QStringList{Adjust::PURCHASING_USER, Adjust::PURCHASE_125000_COINS}));
    EXPECT_TRUE(Last("store", "request", "payload").toString().contains(QRegularExpression("^[0-9a-zA-Z]{16}$")));
    EXPECT_EQ(Told("attribution", Adjust::PURCHASE_125000_COINS),
              (QList{QJsonObject{{"os", "android"}, {"revenue", 6.99}, {"currency", "USD"}}}));
    // 1,350,000 is ten times the 135,000 coins stored above; the pack's own coins are not in it
    // because the grant hook credits nothing.
    EXPECT_NEAR(Last("analytics", "purchase", "hands_remaining").toDouble(), 1'350'000, 1);

    // From here on the tracked purchase also carries deleteUser, which the exact match on the
    // first purchase shows to be absent while consent is not needed.
    Prefs::SetString("PrivacyConsentGiven", "ConsentGivenNo");
    Buy("pack1");
    EXPECT_EQ(Last("attribution", Adjust::PURCHASE_12500_COINS, "revenue"), 1.39);
    EXPECT_EQ(Last("attribution", Adjust::PURCHASE_12500_COINS, "deleteUser"), "true");
    EXPECT_DOUBLE_EQ(Last("analytics", "purchase", "revenue").toDouble(), 11.98);
    // Still a single entry after two purchases: only the first one marks the player as purchasing.
    EXPECT_EQ(Told("attribution", Adjust::PURCHASING_USER), QList{QJsonObject()});
    // The statistic is the average purchase in cents: 999 after the first, then 11.98 / 2 = 5.99,
    // so 599.
    EXPECT_EQ(statistics, (QList{999, 599}));
    EXPECT_EQ(Prefs::GetInt("NumberOfPurchases"), 2);
}

TEST_F(Purchase, ASecondRequestIsIgnoredAndACancelFreesTheStore)
{
    Start();
    SVB::purchase.BuyProduct("pack1");
    // The sheet for pack1 is still open, so this call adds no second "starts" and no later answer
    // of its own.
    SVB::purchase.BuyProduct("pack2");
    Answer(false);
    EXPECT_EQ(TakeEvents(), "starts failed ends");
    Buy("pack2");
    EXPECT_EQ(TakeEvents(), "starts grant:pack2 bought ends");

    // Only iOS restores; elsewhere the answer comes at once and leaves the store free.
    SVB::purchase.RestorePurchases(true);
    EXPECT_EQ(TakeEvents(), "restored");
    EXPECT_FALSE(SVB::purchase.isBusy);
    EXPECT_TRUE(Told("store", "restore").isEmpty());
}

TEST_F(Purchase, TheIndicatorAlwaysEnds)
{
    Sandbox::faults = {Sandbox::Fault::StoreStart};
    Start();
    EXPECT_TRUE(SVB::purchase.isFailed);
    // The caller gets the exception, yet "ends" has been raised by then, so a waiting indicator is
    // not left on screen.
    EXPECT_THROW(SVB::purchase.BuyProduct("pack1"), std::invalid_argument);
    EXPECT_EQ(TakeEvents(), "starts ends");

    Sandbox::faults.clear();
    SVB::purchase.RetryInit();
    RunFrames(1);
    // A listener that throws must not keep "ends" from following; "bought" is still noted because
    // the fixture's listener was added earlier.
    SVB::purchase.OnProductPurchasedEvent.AddListener([] { throw std::runtime_error("broken screen"); });
    Buy("pack1");
    EXPECT_EQ(TakeEvents(), "starts grant:pack1 bought ends");
}

TEST_F(Purchase, ALeftoverIsGrantedOnceAndLeavesAnotherRequestWaiting)
{
    Start();
    LeaveOver("pack2");
    SVB::purchase.BuyProduct("VIPClub");
    RunFrames(2);
    EXPECT_EQ(TakeEvents(), "starts");

    // The leftover belongs to no open request: it is granted without "bought" or "ends", it is not
    // counted as a purchase, and the VIPClub request goes on waiting for its own answer.
    ReleaseLeftovers();
    EXPECT_EQ(TakeEvents(), "grant:pack2");
    EXPECT_EQ(Prefs::GetInt("NumberOfPurchases"), 0);
    Answer(false);
    EXPECT_EQ(TakeEvents(), "failed ends");

    RestartStore();
    ReleaseLeftovers();
    EXPECT_EQ(TakeEvents(), "");
}

TEST_F(Purchase, OneWhoseGrantFailsComesAgain)
{
    Start();
    // The noting hook is kept aside while a throwing one takes its place. The failed grant leaves
    // the purchase unfinished in the store, so it can be granted after the restart.
    const auto grant = std::exchange(ServiceHooks::rewardCoins, [](const QString&) { throw std::runtime_error("no"); });
    Buy("pack1");
    EXPECT_EQ(TakeEvents(), "starts failed ends");
    ServiceHooks::rewardCoins = grant;
    RestartStore();
    ReleaseLeftovers();
    EXPECT_EQ(TakeEvents(), "grant:pack1");
}

TEST_F(Purchase, ARestoreGrantsOnlyWhatIsNew)
{
    Start(DeviceKind::IOS);
    PurchaseConfiguration catalogue{{{"removeads", "a", "g", StoreProductType::NonConsumable}, {"pack1", "b", "h"}}};
    SVB::purchase.Init(catalogue);
    RunFrames(1);
    Buy("removeads");
    EXPECT_EQ(Last("store", "request", "payload"), "");
    events.clear();
    // The product is owned already, so the call answers at once: no frame runs, no sheet is
    // confirmed and nothing is granted a second time.
    SVB::purchase.BuyProduct("removeads");
    EXPECT_EQ(TakeEvents(), "starts bought ends");

    Sandbox::faults = {Sandbox::Fault::StoreDelivery};
    Buy("pack1");
    SVB::purchase.Init(catalogue);
    RunFrames(1);
    events.clear();
    // Released before the restore is requested, yet granted after "starts": the delivery arrives
    // in a later frame, in the middle of the restore. The owned removeads brings no second grant.
    Store::Get().ReleaseLeftovers();
    SVB::purchase.RestorePurchases(true);
    RunFrames(2);
    EXPECT_EQ(TakeEvents(), "starts grant:pack1 restored ends");
}

TEST_F(Purchase, TheSubscriptionRenewsAndEnds)
{
    Start();
    const DateTime start = now;
    // value() throws when there is no subscription, so the check before the purchase asks the
    // store directly.
    const auto subscription = [] { return Store::Get().Subscription("VIPClub").value(); };
    EXPECT_FALSE(Store::Get().Subscription("VIPClub"));
    LeaveOver("VIPClub");
    ReleaseLeftovers();
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_EQ(subscription().periodEnd, start.AddDays(30));

    // Periods last 30 days. Day 65 lies in the third, which ends on day 90; by day 400 the sandbox
    // has stopped renewing after six, at 6 x 30 = 180.
    now = start.AddDays(65);
    EXPECT_TRUE(subscription().active);
    EXPECT_EQ(subscription().periodEnd, start.AddDays(90));
    now = start.AddDays(400);
    EXPECT_FALSE(subscription().active);
    EXPECT_EQ(subscription().periodEnd, start.AddDays(180));

    Buy("VIPClub");
    EXPECT_TRUE(subscription().active);
    EXPECT_TRUE(Told("analytics", "purchase").isEmpty());
}

TEST_F(Purchase, EveryProductHasAListing)
{
    Start();
    for (const ProductConfiguration& product : PurchaseConfiguration::Shipped().productConfigurations)
        EXPECT_NO_THROW(SVB::purchase.GetPurchaseProduct(product.id));
    EXPECT_EQ(SVB::purchase.GetPurchaseProduct("liveops_399_99").priceWithCurrency, "$399.99");
}

TEST_F(Purchase, OffersAndSpinsAreTrackedWithTheirOwnTokens)
{
    Start(DeviceKind::FireOS);
    ServiceHooks::premiumSpin = [](const QString&) { return ServiceHooks::PremiumSpin{{"google", "amazon"}, 4.99}; };
    // Tracking is called directly, without a store purchase. FireOS selects the second token of
    // the pair, and the revenue is 70 percent of the price: 4.99 x 0.7 = 3.493, so 3.49.
    TrackSuccessfullPurchase("wheel_4_99");
    EXPECT_EQ(Last("attribution", "amazon", "revenue"), 3.49);

    for (const int id : {7, 43}) {
        ServiceHooks::currentLiveOpsPack = [id] { return ServiceHooks::LiveOpsPack{id, 19.99f}; };
        TrackSuccessfullPurchase("liveops_19_99");
        // Only id 7 is looked up in the token table. The revenue is the same for both ids: 19.99 x
        // 0.7 = 13.993, so 13.99.
        EXPECT_EQ(Last("attribution", id == 43 ? "" : Adjust::liveOpsPurchaseIDs[id].amazon_id, "revenue"), 13.99);
    }
    EXPECT_EQ(Prefs::GetInt("NumberOfPurchases"), 3);
}

} // namespace
