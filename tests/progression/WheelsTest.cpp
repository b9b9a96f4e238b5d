/*
 * Plays the coin wheel and the daily bonus wheel through their real overlays and compares the
 * coins paid with the slice drawn under the pointer. The payout tests first seed the random
 * generator for a chosen slice, then open the overlay, spin, and let the animation run out before
 * they read the balance. The daily tests put a date of their own behind the device clock, so they
 * can step through a streak day by day. Coins and preferences are shared state, so winnings are
 * measured as the difference between two balances.
 */
#include "foundation/time/KXNetwork.h"
#include "platform/device/Random.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "platform/time/DeviceClock.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "progression/wheels/SpinningWheelOverlay.h"
#include "support/TestStage.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/UIGotCoinsPopup.h"

#include <gtest/gtest.h>

namespace {

// Both wheels must be at rest by then, because the payout and the labels are read straight
// afterwards.
constexpr double SPIN_SECONDS = 8;

// Makes the next wheel that opens choose this slice.
void RigWin(int slice)
{
    quint64 seed = 0;
    do {
        // Tries the seeds 1, 2, 3 and so on until the first draw gives the wanted slice. The loop
        // has no other end, so the slice must be one that Range can return.
        Random::Seed(++seed);
    } while (Random::Range(0, SpinningWheelData::SLICE_COUNT) != slice);
    // The trial draw has used up the first number, so the generator is seeded again. The wheel's
    // choice must be the next draw.
    Random::Seed(seed);
}

// Searches depth first. The root itself is not tested, and a match is not searched for further
// matches inside it.
QList<QQuickItem*> ItemsNamed(const QString& name, QQuickItem* root)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : root->childItems())
        items += child->objectName() == name ? QList{child} : ItemsNamed(name, child);
    return items;
}

// As a player would read it, from where things are drawn.
double CoinsUnderPointer(WheelAnimation* wheel)
{
    // Mapping the centres into the wheel's own coordinates makes them comparable however far a
    // slice has turned.
    const auto middle = [wheel](QQuickItem* item) { return item->mapToItem(wheel, item->boundingRect().center()); };
    const QPointF pointer = middle(ItemsNamed("pointer", wheel).at(0));
    // The nearest label counts as the winner, and the check below it demands that the wheel
    // stopped with that label centred.
    QQuickItem* nearest = std::ranges::min(ItemsNamed("coinText", wheel), {},
                                           [&](QQuickItem* label) { return QLineF(middle(label), pointer).length(); });
    EXPECT_NEAR(middle(nearest).x(), pointer.x(), 1);
    return Format::ParseDouble(nearest->property("text").toString().remove("<sprite=0>")).value();
}

template <class Overlay>
Overlay* Load()
{
    // Loads a view named after the class, such as SpinningWheelOverlayView, so the QML type must
    // keep that name.
    LoadQml(QString("import Felmarsh.Progression\n%1View {}").arg(Overlay::staticMetaObject.className()));
    return Require<Overlay>();
}

TEST(CoinWheel, PaysTheSliceUnderThePointer)
{
    auto* overlay = Load<SpinningWheelOverlay>();
    for (int slice = 0; slice < SpinningWheelData::SLICE_COUNT; ++slice) {
        const double before = CoinHandler::GetCoins();
        RigWin(slice);
        overlay->Show(1000, {});
        overlay->OnSpinButtonPressed();
        RunSeconds(SPIN_SECONDS);
        const double paid = CoinHandler::GetCoins() - before;
        EXPECT_EQ(paid, SpinningWheelData::GetFactoredValue(1000, SpinningWheelData::CoinWheelSliceTypes[slice]));
        // The table and the drawing are checked separately, so a label that disagrees with the
        // payout fails.
        EXPECT_EQ(paid, CoinsUnderPointer(overlay->wheelAnimation)) << slice;
        overlay->Hide();
    }
}

TEST(CoinWheel, OffersFitTheSegment)
{
    const auto topPrizes = [](PurchaseSegment segment) {
        std::vector<double> prizes;
        for (const PremiumSpinProduct& spin : SpinningWheelData::GetPremiumSpinsFromSegment(segment))
            prizes.push_back(SpinningWheelData::GetFactoredValue(spin.coins, WheelSliceValueType::SuperHigh));
        return prizes;
    };
    EXPECT_EQ(topPrizes(PurchaseSegment::NonSpender), (std::vector<double>{32'200, 143'750, 373'750}));
    EXPECT_EQ(topPrizes(PurchaseSegment::Whale), (std::vector<double>{1'552'500, 4'554'000, 8'004'000}));
    EXPECT_EQ(topPrizes(PurchaseSegment(8)), topPrizes(PurchaseSegment::NonSpender));

    EXPECT_EQ(SpinningWheelData::GetPremiumSpinFromProductID("wheel_4_99")->id, 1);
    EXPECT_EQ(SpinningWheelData::GetPremiumSpinFromProductID("wheel_99_99")->adjustTrackingIDAmazon().size(), 6);
    EXPECT_EQ(SpinningWheelData::GetPremiumSpinFromProductID("pack1"), nullptr);
}

class DailyWheel : public testing::Test {
protected:
    DailyWheel()
    {
        // The clock reads `now` at each call, so assigning to it is enough to change the day.
        DeviceClock::SetSource([this] { return now.ToUnixMilliseconds(); });
        KXNetwork::InternetReachable = true;
    }

    // Spins, skips the count-up and collects. Returns the coins gained.
    static double Play(DailyBonusWheelOverlay* overlay)
    {
        const double before = CoinHandler::GetCoins();
        overlay->TryShow();
        overlay->SpinButtonPressed();
        RunSeconds(SPIN_SECONDS);
        overlay->SkipTicking();
        overlay->ClaimButtonPressed();
        // Closing the coin popup after a claim is what closes the overlay.
        UIGotCoinsPopup::OnClosed.Invoke();
        return CoinHandler::GetCoins() - before;
    }

    DateTime now{2027, 3, 7, 12};
};

TEST_F(DailyWheel, PaysTheSliceUnderThePointerAndTheStreakBonus)
{
    const double slices[] = {400,    10'000, 800,  6000, 8000, 1600, 200, 4000,
                             15'000, 600,    1200, 2000, 1000, 300,  500, 20'000};
    const double bonuses[] = {100,  200,  300,  400,  500,  600,  700,  1000, 1300, 1600, 1900,
                              2200, 2500, 2800, 3300, 3800, 4300, 4800, 5300, 5800, 6300, 6300};
    auto* overlay = Load<DailyBonusWheelOverlay>();
    // There are more days than slices, so the slice index wraps. With 16 slices, day 16 wins slice
    // 0 and pays 400 + 4300 = 4700.
    for (int day = 0; day < std::ssize(bonuses); ++day, now = now.AddDays(1)) {
        const int slice = day % SpinningWheelData::SLICE_COUNT;
        RigWin(slice);
        EXPECT_EQ(Play(overlay), slices[slice] + bonuses[day]) << day;
        EXPECT_EQ(CoinsUnderPointer(overlay->wheelAnimation), slices[slice]);
        EXPECT_EQ(overlay->streakDayText(), day < 21 ? QString::number(day + 1) : "21+");
    }
    EXPECT_EQ(LoginRewardsHandler::CurDay(), 2);
}

TEST_F(DailyWheel, KnowsWhenAClaimIsDueAndWhenTheStreakGoesOn)
{
    // Seen from 3/7, a claim on 3/6 keeps the streak, one on 3/5 breaks it, and one on 3/7 leaves
    // nothing due. A claim dated in the future is neither due nor continued.
    const struct {
        const char* lastClaim;
        DateTime today;
        bool due;
        bool continues;
    } cases[] = {
        {"", {2027, 3, 7}, true, true},           {"3/6/2027", {2027, 3, 7}, true, true},
        {"3/7/2027", {2027, 3, 7}, false, true},  {"3/5/2027", {2027, 3, 7}, true, false},
        {"12/30/2026", {2027, 1, 1}, true, true}, {"12/31/2026", {2027, 1, 2}, true, false},
        {"1/2/2028", {2027, 3, 7}, false, false},
    };
    for (const auto& [lastClaim, today, due, continues] : cases) {
        now = today.AddHours(12);
        Prefs::SetString("DAILY_REWARD_LASTDAY", lastClaim);
        EXPECT_EQ(LoginRewardsHandler::CanClaimReward(), due) << lastClaim;
        EXPECT_EQ(LoginRewardsHandler::StreakContinues(), continues) << lastClaim;
    }
}

TEST_F(DailyWheel, IsOpenUntilItsOwnCoinsAreShownOrItsSceneEnds)
{
    auto* overlay = Load<DailyBonusWheelOverlay>();
    int closes = 0;
    DailyBonusWheelOverlay::OnClosed.AddListener(overlay, [&] { ++closes; });
    overlay->TryShow();
    // No claim has been made yet, so this popup belongs to another reward and must leave the wheel
    // open.
    UIGotCoinsPopup::OnClosed.Invoke();
    EXPECT_TRUE(DailyBonusWheelOverlay::isOpen);
    EXPECT_EQ(closes, 0);
    Play(overlay);
    EXPECT_FALSE(DailyBonusWheelOverlay::isOpen);
    EXPECT_EQ(closes, 1);

    overlay->TryShow();
    // Today's reward is already claimed, so the wheel opens as an overview.
    EXPECT_TRUE(overlay->isOverview());
    Destroy(overlay);
    RunFrames(1);
    // The flag is static and outlives the overlay, so destroying an open one has to clear it.
    EXPECT_FALSE(DailyBonusWheelOverlay::isOpen);
}

} // namespace
