/*
 * Checks the coin balance, the size of rewards and the wait between gifts, often by writing stored
 * preferences and reading back what the wallet makes of them. The gift tests run on a clock the
 * fixture supplies, so they move time by changing now. The last test follows a purchase popup
 * through its events to the stamp animation.
 */
#include "backend/email/EmailCollectionPopup.h"
#include "backend/identity/PlayFabSegments.h"
#include "backend/statistics/StatsAccessor.h"
#include "platform/time/DeviceClock.h"
#include "support/TestStage.h"
#include "wallet/CoinGift.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"
#include "wallet/rewards/RewardPile.h"

#include <gtest/gtest.h>

namespace {

TEST(Wallet, ReadsAnyStoredBalance)
{
    const std::pair<const char*, double> cases[] = {
        {"", 0}, {"12345.75", 12345}, {"-200", -200}, {"9000000000000", 9e12}, {"lots", 0}, {"NaN", 0}, {"1e999", 0},
    };
    for (const auto& [stored, balance] : cases) {
        // The leftover 7 shows that a zero comes from Init and not from the case before. Init
        // drops the fraction, keeps a negative balance and takes text that is no finite number as
        // 0; 1e999 is too large for a double.
        CoinHandler::currentCoins = 7;
        Prefs::SetString("coins", stored);
        CoinHandler::Init();
        EXPECT_EQ(CoinHandler::GetCoins(), balance) << stored;
    }
}

TEST(Wallet, StoresEveryChangeUnroundedAndUnchecked)
{
    CoinHandler::Init();
    EXPECT_EQ(Prefs::GetString("coins"), "0");
    // Unlike Init, which cuts a stored fraction off, a change keeps the half.
    CoinHandler::AddCoins(12345.5);
    EXPECT_EQ(Prefs::GetString("coins"), "12345.5");
    CoinHandler::RemoveCoins(12545.5);
    EXPECT_EQ(Prefs::GetString("coins"), "-200");
}

TEST(Wallet, ASaleDoublesTheGiftAndThePlainVideoOnly)
{
    const auto rewards = [] {
        return std::vector{CoinHandler::TwoHourBonus(), CoinHandler::CoinsForWatchAd(),
                           CoinHandler::CoinsForWatchAdLimitedOffer(), CoinHandler::CoinsForWatchAdLowOnCoins()};
    };
    EXPECT_EQ(rewards(), (std::vector<double>{500, 50, 100, 500}));
    // The segment and the sale are switched on together. The two offers grow threefold, 100 to 300
    // and 500 to 1,500. The plain video grows sixfold, 50 to 300, which is that threefold doubled
    // again, while the gift only doubles, 500 to 1,000.
    PlayFabSegments::CurrentAdSegment = AdSegment::AdWhale;
    CoinHandler::isSaleActive = [] { return true; };
    EXPECT_EQ(rewards(), (std::vector<double>{1000, 300, 300, 1500}));
}

class GiftTimer : public testing::Test {
protected:
    GiftTimer()
    {
        DeviceClock::SetSource([this] { return now.ToUnixMilliseconds(); });
    }

    static int Remaining() { return CoinGift::GetInstance()->GetRemainingSeconds(); }
    static QString Start() { return Prefs::GetString("giftCountdownStartTime"); }

    DateTime now{2025, 7, 4, 16, 5, 9};
};

TEST_F(GiftTimer, IsReadyAtFirstAndThenCountsDown)
{
    EXPECT_EQ(Remaining(), 0);
    EXPECT_EQ(Start(), "firstTimer");

    CoinGift::GetInstance()->ReceiveGift();
    EXPECT_EQ(Start(), "7/4/2025 4:05:09 PM");
    EXPECT_EQ(StatsAccessor::GiftsClaimed(), 1);
    EXPECT_EQ(Prefs::GetInt("hasToTrackNotificationEvent"), 1);
    EXPECT_EQ(Remaining(), 7200);

    // 7,200 less 1,800.5 is 5,399.5, given as 5,400. A purchase makes the whole wait 3,600, hence
    // 1,800, and the debug segment brings back the two hours.
    now = now.AddSeconds(1800.5);
    EXPECT_EQ(Remaining(), 5400);
    Prefs::SetInt("hasMadePurchase", 1);
    EXPECT_EQ(Remaining(), 1800);
    PlayFabSegments::SetPurchaseSegmentByDebug = true;
    EXPECT_EQ(Remaining(), 5400);
    now = now.AddDays(3);
    EXPECT_EQ(Remaining(), 0);
}

TEST_F(GiftTimer, KeepsARestoredCountdownAndRestartsOneFromTheFuture)
{
    Prefs::SetInt("COIN_GIFT_FIRST_TIMER", 1);
    Prefs::SetString("giftCountdownStartTime", "7/4/2025 4:00:09 PM");
    EXPECT_EQ(Remaining(), 6900);

    // Now is 3:30:09 PM, half an hour before the stored start, so the countdown begins again from
    // now and doesn't exceed two hours.
    now = now.AddMinutes(-35);
    EXPECT_EQ(Remaining(), 7200);
    EXPECT_EQ(Start(), "7/4/2025 3:30:09 PM");

    Prefs::SetString("giftCountdownStartTime", "some day");
    EXPECT_EQ(Remaining(), 0);
}

TEST(RewardPile, FitsTheReward)
{
    // Login day 30 earns the safe unless forced is set, and a sale lowers 100,000 coins from pile
    // 3 to pile 2.
    const struct {
        double coins;
        int loginDay;
        bool forced, sale;
        const char *pile, *sound;
    } cases[] = {
        {500, 0, false, false, "gift", "coinsGift"},
        {500, 30, true, false, "0", ""},
        {500, 3, false, false, "0", ""},
        {500, 14, false, false, "box", "coinsBox"},
        {500, 30, false, false, "safe", "coinSafe"},
        {100'000, 0, false, false, "3", ""},
        {100'000, 0, false, true, "2", ""},
        {1'000'000, 0, false, false, "suitcase", "coinsSuitcase"},
        {5'000'000, 0, false, false, "goldenSafe", "coinsSafe"},
    };
    for (const auto& c : cases) {
        const RewardPile pile = RewardPile::For(c.coins, c.loginDay, c.forced, c.sale);
        EXPECT_STREQ(pile.name, c.pile) << c.coins << " on day " << c.loginDay;
        EXPECT_EQ(QString(pile.openingSound), c.sound) << c.pile;
    }
}

TEST(GotCoinsPopup, HoldsTheStampBackForTheEmailOffer)
{
    LoadQml("import Felmarsh.Wallet\nGlobalShopHandlerView {}");
    int stamps = 0;
    UIGotCoinsPopup::OnStampAnimationDue.AddListener(NO_OWNER, [&] { ++stamps; });
    Prefs::SetInt("hasMadePurchase", 1);
    EmailCollectionPopup::CheckForEmailpopup = true;

    GlobalShopHandler::ShowPurchaseSuccess(100, false);
    Require<UIGotCoinsPopup>()->Hide();
    RunSeconds(1);
    EXPECT_EQ(stamps, 0);
    // The closing is announced twice, but the held stamp goes out just once.
    EmailCollectionPopup::OnClosed.Invoke();
    EmailCollectionPopup::OnClosed.Invoke();
    EXPECT_EQ(stamps, 1);
}

} // namespace
