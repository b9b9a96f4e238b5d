/*
 * Follows one membership from before its start to its end. The store's answer is replaced by a
 * static value that the test edits, and the membership notices a change when coins are rewarded or
 * while frames run. It then raises one event per change and tracks whether the period's coins are
 * owed.
 */
#include "support/TestStage.h"

#include "platform/scene/Stage.h"
#include "platform/standins/SandboxStore.h"
#include "shop/catalogue/CoinCatalogue.h"
#include "shop/vip/VIPMembership.h"

#include <gtest/gtest.h>

namespace {

class SubscribedStore : public SandboxStore {
public:
    // Static so that the test can still change it after the store has taken ownership of the
    // object.
    static inline std::optional<StoreSubscription> subscription;
    std::optional<StoreSubscription> Subscription(const QString&) override { return subscription; }
};

TEST(VIPMembership, AnnouncesEachChangeOnceAndOwesCoinsOncePerPeriod)
{
    Store::Install(std::make_unique<SubscribedStore>());
    QObject listener;
    QStringList news;
    VIPMembership::OnStarted.AddListener(&listener, [&] { news << "started"; });
    VIPMembership::OnRenewed.AddListener(&listener, [&] { news << "renewed"; });
    VIPMembership::OnEnded.AddListener(&listener, [&] { news << "ended"; });
    Stage::AddPersistent<VIPMembership>();
    RunSeconds(2);
    EXPECT_FALSE(VIPMembership::CoinsAreDue());

    auto& subscription = SubscribedStore::subscription;
    subscription = {true, DateTime(2027, 3, 7), DateTime(2027, 4, 6, 13, 5, 9)};
    // The reward call makes the membership look at once: "started" is noted without a frame having
    // run.
    CoinCatalogue::RewardCoins("VIPClub");
    EXPECT_EQ(news, QStringList{"started"});
    EXPECT_TRUE(VIPMembership::CoinsAreDue());
    VIPMembership::MarkCoinsPaid();
    EXPECT_FALSE(VIPMembership::CoinsAreDue());

    // A later period end is a renewal, which makes coins due again although the last ones were
    // marked as paid.
    subscription->periodEnd = DateTime(2027, 5, 6);
    RunSeconds(3);
    EXPECT_TRUE(VIPMembership::CoinsAreDue());

    subscription->active = false;
    RunSeconds(3);
    // Coins still owed for the renewed period lapse when the membership ends.
    EXPECT_FALSE(VIPMembership::CoinsAreDue());
    EXPECT_EQ(news, (QStringList{"started", "renewed", "ended"}));
}

} // namespace
