/*
 * Checks the shop's static models: what products pay, special packs, sales, the golden bucket and
 * the event skins. Their state lives in preferences and static members, and several tests rely on
 * finding it untouched, such as the bucket picture of -1 before any coins are added. The fixture
 * supplies the clock, so tests reach expiry times by moving a date. Payments are measured as the
 * change in the player's balance.
 */
#include "support/TestStage.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/identity/PlayFabUserData.h"
#include "platform/backend/ServerLink.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/Pictures.h"
#include "shop/bucket/GoldenBucketHandler.h"
#include "shop/catalogue/CoinCatalogue.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/catalogue/SaleEventData.h"
#include "shop/events/EventData.h"
#include "wallet/CoinHandler.h"

#include <QJsonObject>
#include <QMetaProperty>

#include <gtest/gtest.h>

namespace {

class Shop : public testing::Test {
protected:
    void SetUp() override
    {
        // The clock reads a member of this object, so TearDown has to remove the source again.
        DeviceClock::SetSource([this] { return now.ToUnixMilliseconds(); });
        // Nobody is logged in, so the requests for the next special offer go nowhere.
        ConnectToServer("http://server.invalid");
    }
    void TearDown() override { DeviceClock::SetSource({}); }

    static double Paid(const QString& productID)
    {
        const double before = CoinHandler::currentCoins;
        CoinCatalogue::RewardCoins(productID);
        return CoinHandler::currentCoins - before;
    }

    static qint64 PackSeconds() { return PackHandler::GetRemainingSeconds("liveOpsPackStartDate"); }

    DateTime now{2027, 3, 7, 12};
};

TEST_F(Shop, EachProductPaysItsGrantAndASaleDoublesOnlyThePacks)
{
    // Each row holds the payment without a sale, the payment during one, and whether the product
    // marks the player as a buyer. "Pack1" is there to show that ids are case-sensitive.
    const struct {
        const char* id;
        double coins, onSale;
        bool marksPurchase;
    } GRANTS[] = {
        {"removeads", 7'500, 15'000, true},
        {"pack1", 12'500, 25'000, true},
        {"pack6", 3'750'000, 7'500'000, true},
        {"liveops_49_99", 1'000'000, 1'000'000, true},
        {"liveops_99_99", 3'750'000, 3'750'000, true},
        {"liveops_19_99", 100'000, 100'000, true},
        {"bucket2", 1'000, 1'000, true},
        {"wheel_4_99", 0, 0, false},
        {"VIPClub", 0, 0, false},
        {"Pack1", 0, 0, false},
    };
    for (const auto& grant : GRANTS) {
        SCOPED_TRACE(grant.id);
        // The purchase mark and the sale outlast a row: the row before has paid and has left its
        // sale running. Both are cleared so that each row starts alike.
        Prefs::DeleteKey("hasMadePurchase");
        SaleEventData::StopLocalSale();
        EXPECT_EQ(Paid(grant.id), grant.coins);
        EXPECT_EQ(CoinCatalogue::HasMadePurchase(), grant.marksPurchase);
        SaleEventData::StartLocalSale();
        EXPECT_EQ(Paid(grant.id), grant.onSale);
    }
}

TEST_F(Shop, ASpecialPackIsPaidInSinglePrecisionByThePackStoredWhateverWasBought)
{
    LiveOpsPackData::SetCurrentLiveOpsPack("liveops_4_99;420;3");
    // The price counts as 5, worth 25,000 coins, and a bonus of 420 percent makes the factor 5.2.
    // In single precision that lies just below 5.2, so the product is cut to 129,999 instead of
    // 130,000.
    EXPECT_EQ(Paid("liveops_4_99"), 129'999);

    LiveOpsPackData::SetCurrentLiveOpsPack("liveops_19_99;150;7");
    // The product bought costs 9.99, but the stored pack decides: 100,000 coins for 19.99, times
    // 2.5 for the bonus of 150 percent.
    EXPECT_EQ(Paid("liveops_9_99"), 250'000);
    // Prices round to whole numbers with halves going to the even one: 2.5 becomes 2 and pays 2 x
    // 5,000. Below, 3.5 becomes 4, so 20,000 coins plus 50 percent make 30,000.
    EXPECT_EQ(LiveOpsPackData::SpecialOfferPriceToCoins(2.5, 0), 10'000);
    EXPECT_EQ(LiveOpsPackData::SpecialOfferPriceToCoins(3.5, 50), 30'000);
}

TEST_F(Shop, OnlyWellFormedPacksAreStoredOrRead)
{
    ASSERT_TRUE(LiveOpsPackData::SetCurrentLiveOpsPack("liveops_49_99;300.5;12;48;24"));
    // These lack a field, hold a bonus that is no number, name another product, or end in a
    // separator, a stray sign or a line break. A refused text leaves the pack stored before it
    // untouched, as the checks after the loop show.
    for (const char* text : {";24", "liveops_4_99;100", "liveops_4_99;x;1", "pack1;100;1", "liveops_4_99;100;1;",
                             "liveops_4_99;100;1;24;#", "liveops_4_99;100;1;24;§", "liveops_4_99;100;1\n"})
        EXPECT_FALSE(LiveOpsPackData::SetCurrentLiveOpsPack(text)) << text;
    EXPECT_EQ(LiveOpsPackData::Bonus(), 300.5f);
    EXPECT_EQ(LiveOpsPackData::ID(), 12);
    EXPECT_EQ(LiveOpsPackData::Duration(), 48);

    // Written past the setter, so the check on reading is what catches it. Even the permanent flag
    // does not make an unreadable pack active.
    Prefs::SetString("CurrentLiveOpsPack", ";24");
    LiveOpsPackData::SetCurrentLiveOpsPackIsPermanent(true);
    EXPECT_EQ(LiveOpsPackData::CurrentLiveOpsPack(), "");
    EXPECT_FALSE(PackHandler::IsLiveOpsPackActive());
}

TEST_F(Shop, APackCountsDownAndRestartsWhenTheClockWentBack)
{
    LiveOpsPackData::SetCurrentLiveOpsPack("liveops_4_99;100;1");
    // A start in the future means the clock was set back. The pack then restarts from now with its
    // full 24 hours, instead of showing 26.
    LiveOpsPackData::SetCurrentPackStartTime(now.AddHours(2).ToString());
    EXPECT_EQ(PackSeconds(), 86'400);
    now = now.AddSeconds(10.5);
    // 86,400 - 10.5 = 86,389.5, and the fraction is cut off.
    EXPECT_EQ(PackSeconds(), 86'389);

    // A start too long ago, the smallest date and a text that is no date each count as run out.
    for (const QString& start : {now.AddHours(-25).ToString(), DateTime::MinValue().ToString(), QString("soon")}) {
        LiveOpsPackData::SetCurrentPackStartTime(start);
        EXPECT_EQ(PackSeconds(), 0);
        EXPECT_FALSE(PackHandler::IsLiveOpsPackActive());
    }
    LiveOpsPackData::SetCurrentLiveOpsPackIsPermanent(true);
    EXPECT_TRUE(PackHandler::IsLiveOpsPackActive());
}

TEST_F(Shop, ALocalSaleIsForNonSpendersOutOfCoinsAndPausesAWeek)
{
    EXPECT_LT(SaleEventData::RemainingSaleSeconds(), 0);
    CoinHandler::AddCoins(500);
    // With 500 coins the argument decides: 1 is refused and 3 is allowed.
    EXPECT_FALSE(SaleEventData::CanStartLocalSale(1));
    EXPECT_TRUE(SaleEventData::CanStartLocalSale(3));

    const DateTime start = now;
    SaleEventData::StartLocalSale();
    now = start.AddSeconds(86'370.5);
    EXPECT_TRUE(SaleEventData::SaleIsActive());
    // The sale lasts a day: 86,400 - 86,370.5 = 29.5, cut to 29.
    EXPECT_EQ(SaleEventData::RemainingSaleSeconds(), 29);

    // One day of sale and seven of pause end exactly here, and that moment is still refused; a
    // second later a new sale may start.
    now = start.AddDays(8);
    EXPECT_FALSE(SaleEventData::CanStartLocalSale(3));
    now = now.AddSeconds(1);
    EXPECT_TRUE(SaleEventData::CanStartLocalSale(3));
    PlayFabSegments::SetCurrentPurchaseSegment(PurchaseSegment::MiniMinnow);
    EXPECT_FALSE(SaleEventData::CanStartLocalSale(3));
}

TEST_F(Shop, AGlobalSaleIsForGroupBAndEndsALocalOne)
{
    const SaleConfig tomorrow{double(now.AddDays(1).ToUnixMilliseconds()), double(now.AddDays(3).ToUnixMilliseconds())};
    // The player is not in group B yet, so this has no effect; the same call is repeated after the
    // group has changed.
    SaleEventData::SetGlobalSaleConfig(tomorrow);
    EXPECT_FALSE(SaleEventData::SaleIsActive());

    SaleEventData::StartLocalSale();
    PlayFabUserData::testGroup = TestGroup::B;
    SaleEventData::SetGlobalSaleConfig(tomorrow);
    EXPECT_FALSE(SaleEventData::LocalSaleIsActive());
    // The time left runs to the sale's end, three days from now, although it starts only tomorrow.
    // The time span below is end minus start, two days.
    EXPECT_EQ(SaleEventData::RemainingSaleSeconds(), 3 * 86'400);
    EXPECT_EQ(SaleEventData::GetSaleTimeSpan(), TimeSpan::FromDays(2));
}

TEST_F(Shop, TheBucketTakesAFallingShareUpToItsCap)
{
    const struct {
        const char* stored;
        double after;
        int picture;
    } STAKES[] = {
        {"", 1'246.79, 0},       {"nan", 1'246.79, 0}, {"5", 1'246.79, 0},
        {"40000", 40'121.43, 1}, {"75000", 75'020, 2}, {"77770", 77'777, 2},
    };
    EXPECT_EQ(GoldenBucketHandler::BucketCoinIconID(), -1);
    for (const auto& stake : STAKES) {
        SCOPED_TRACE(stake.stored);
        Prefs::SetString("GOLDEN_BUCKET_VALUE", stake.stored);
        GoldenBucketHandler::AddCoins(500);
        EXPECT_NEAR(GoldenBucketHandler::BucketValue(), stake.after, 0.01);
        EXPECT_EQ(GoldenBucketHandler::BucketCoinIconID(), stake.picture);
        EXPECT_EQ(GoldenBucketHandler::ShowMaxedPopup, stake.after == 77'777);
    }
    // Adding to a bucket that is already full must not raise the popup again; only reaching the
    // cap does.
    GoldenBucketHandler::ShowMaxedPopup = false;
    GoldenBucketHandler::AddCoins(500);
    EXPECT_FALSE(GoldenBucketHandler::ShowMaxedPopup);
}

TEST_F(Shop, TheBucketFollowsTheSegmentAndNeverLosesItsCap)
{
    // A negative cap is ignored, so the medium bucket keeps its 77,777.
    GoldenBucketHandler::SetBucketSettings(GoldenBucketSettings::FromJson({{"mediumBucketMaxValue", -1}}));
    GoldenBucketHandler::SetBucketValue(123'456.7);
    EXPECT_EQ(GoldenBucketHandler::BucketCoinValue(), 77'777);

    PlayFabSegments::SetCurrentPurchaseSegment(PurchaseSegment::Whale);
    EXPECT_EQ(GoldenBucketHandler::StoreID(), "bucket2");
    // The cap limited only what was shown. The full 123,456.7 was kept, and the whale's bucket
    // pays it out without the fraction, whichever bucket id was bought.
    EXPECT_EQ(Paid("bucket1"), 123'456);
    EXPECT_EQ(GoldenBucketHandler::BucketValue(), 0);
}

TEST_F(Shop, AFullBucketRemindsAfterThreeHoursAndThenWeekly)
{
    // Moves the clock on, plans the reminder again and returns the seconds until it is due.
    const auto replan = [&](double hoursLater) {
        now = now.AddHours(hoursLater);
        GoldenBucketHandler::SetBucketLocalNotification();
        return GoldenBucketHandler::NotificationRemainingSeconds();
    };
    EXPECT_EQ(replan(0), 0);
    GoldenBucketHandler::SetBucketValue(77'777);
    EXPECT_EQ(replan(0), 10'800);
    // Planning again keeps the running reminder: one of its three hours has passed. Three hours
    // later it is overdue and the next is a week away; after a further 337 hours the plan starts
    // over with three hours.
    EXPECT_EQ(replan(1), 7'200);
    EXPECT_EQ(replan(3), 604'800);
    EXPECT_EQ(replan(14 * 24 + 1), 10'800);
}

TEST(Skins, AnIdWithoutASkinKeepsTheOneInUse)
{
    // Must exist before the first lookup, since the default skin is logged there. The later lookup
    // of 42 keeps skin 3 and logs nothing.
    const LogRecord log(LogType::Info);
    EXPECT_EQ(EventData::GetEventObject(42).eventID, 0);
    EXPECT_EQ(EventData::GetEventObject(3).eventID, 3);
    EXPECT_EQ(EventData::GetEventObject(42).eventID, 3);
    EXPECT_EQ(log.lines, QStringList{"LOAD DEFAULT EVENT"});

    EXPECT_EQ(EventData::GetEventName(17), "Veterans Day");
    EXPECT_EQ(EventData::GetEventName(0) + EventData::GetEventName(18) + EventData::GetEventName(-1), "");
}

TEST(Skins, EveryPictureOfEverySkinExists)
{
    const QMetaObject& fields = EventSkinAsset::staticMetaObject;
    for (int id = 0; id < EventData::SKIN_COUNT; ++id) {
        // Walks the properties by reflection, so a text property added to the skin is checked
        // without a change here. Each text has to name an existing picture; other types are
        // skipped.
        for (int i = 0; i < fields.propertyCount(); ++i) {
            const QVariant value = fields.property(i).readOnGadget(&EventData::GetEventObject(id));
            const bool missing = value.typeId() == QMetaType::QString && !Pictures::Exists(value.toString());
            EXPECT_FALSE(missing) << id << ' ' << fields.property(i).name();
        }
    }
}

TEST(Skins, RepeatedAndSurplusIconsAreLeftOut)
{
    // The second "a" is dropped and the first keeps its rotation of 10. With "a" and "b" both
    // places are taken, so "c" is left out.
    const QVariantList placed = SkinIcon::Placed({{"a", {}, 10}, {"a", {}, 20}, {"b"}, {"c"}});
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed[0].value<SkinIcon>().rotation, 10);
    EXPECT_EQ(placed[1].value<SkinIcon>().sprite, "b");
}

} // namespace
