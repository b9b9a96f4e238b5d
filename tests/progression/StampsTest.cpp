/*
 * Tests the stamp card, from the stored coin values to the popups that show and pay them. Each
 * stamp is one number in the comma-separated "stampCoinsList", and five of them make a full card.
 * The data tests work on this list directly, while the popup tests load the card and the reward
 * together, because a full card hands over to the reward. A counter of waiting animations tells
 * the card how many stamps it still has to land.
 */
#include "backend/session/TitleData.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"
#include "progression/stamps/StampData.h"
#include "progression/stamps/StampUI.h"
#include "progression/stamps/StampWithCoinLabel.h"
#include "progression/stamps/UIStampPopup.h"
#include "progression/stamps/UIStampRewardPopup.h"
#include "support/TestStage.h"
#include "wallet/CoinHandler.h"

#include <gtest/gtest.h>

namespace {

// Feeds the event in as title data. Negative hours put its end in the past.
void AnnounceEvent(bool active, double hoursLeft)
{
    const QString record = QString(R"({"active": %1, "endDate": %2})")
                               .arg(active ? "true" : "false")
                               .arg(KXTime::UtcNow().AddHours(hoursLeft).ToUnixMilliseconds());
    StampData::ReadConfig(TitleData({{"TwoStampEvent", record}}));
}

TEST(Stamps, AFullCardPaysItsFirstFiveAndKeepsTheRest)
{
    Prefs::SetString("stampCoinsList", "12500,50000,125000,300000");
    EXPECT_EQ(StampData::GetClaimableStampCoins(), 0);
    // With four stamps the card isn't full, so removing must leave them all in place.
    StampData::RemoveClaimableStampCoins();
    StampData::AddStamp(1'000'000, false);
    StampData::AddStamp(7.5, false);
    EXPECT_EQ(StampData::GetClaimableStampCoins(), 1'487'500);
    // The five oldest stamps add up to 1,487,500, and a fifth of that is 297,500. Leaving out all
    // six leaves nothing to average, which gives 0.
    EXPECT_EQ(StampData::GetPreviousAverage(1), 297'500);
    EXPECT_EQ(StampData::GetPreviousAverage(6), 0);
    StampData::RemoveClaimableStampCoins();
    EXPECT_EQ(Prefs::GetString("stampCoinsList"), "7.5");
}

TEST(Stamps, OnlyAnUnreadableStampIsLost)
{
    const LogRecord warnings(LogType::Warning);
    Prefs::SetString("stampCoinsList", "100,many,,25");
    // The empty field is a stamp worth 0 and causes no warning; only the text that is no number is
    // dropped.
    EXPECT_EQ(StampData::StampCoinsList(), (QList<double>{100, 0, 25}));
    EXPECT_EQ(warnings.lines, QStringList{"Dropped an unreadable stamp: many"});
}

TEST(Stamps, TheEventDoublesPurchasesWhileItRuns)
{
    const auto earned = [](bool ignoreEvent) {
        // Starts from an empty card, so the count is what this one purchase earned.
        StampData::SetStampCoinsList({});
        StampData::AddStamp(50'000, ignoreEvent);
        return StampData::CollectedStamps();
    };
    EXPECT_EQ(earned(false), 1);
    AnnounceEvent(true, 1);
    EXPECT_NEAR(StampData::RemainingSeconds(), 3600, 2);
    EXPECT_EQ(earned(false), 2);
    EXPECT_EQ(earned(true), 1);
    AnnounceEvent(false, 1);
    EXPECT_EQ(earned(false), 1);
    AnnounceEvent(true, -1);
    EXPECT_EQ(earned(false), 1);

    // With this set, the announcement below is ignored and the event that has ended stays in
    // force.
    StampData::SetByDebug = true;
    AnnounceEvent(true, 1);
    EXPECT_EQ(earned(false), 1);
}

TEST(Stamps, TheOldFormIsConvertedOnce)
{
    Prefs::SetInt("stampsCollected", 3);
    Prefs::SetString("stampRewardCoins", "50000");
    StampData::ConvertOldValuesIntoNew();
    // The second call must find nothing left to convert, or the card would hold six stamps. Each
    // of the three gets 50,000 / 3, written with 15 significant digits.
    StampData::ConvertOldValuesIntoNew();
    EXPECT_EQ(Prefs::GetString("stampCoinsList"), "16666.6666666667,16666.6666666667,16666.6666666667");

    Prefs::SetInt("stampsCollected", 2);
    // An unreadable total adds no stamps, but the old counter is cleared all the same.
    Prefs::SetString("stampRewardCoins", "lots");
    StampData::ConvertOldValuesIntoNew();
    EXPECT_EQ(StampData::CollectedStamps(), 3);
    EXPECT_EQ(StampData::OldStampsCollected(), 0);
}

// Digits are cut and not rounded, so 12,599 gives 12.5k. Fractions of a coin are rounded before
// that, which lifts 999.5 to 1.00k.
TEST(Stamps, LabelsAreCutToThreeDigits)
{
    const std::pair<double, QString> cases[] = {
        {999, "999"},      {999.5, "1.00k"},     {7'500, "7.50k"},     {12'599, "12.5k"},
        {125'000, "125k"}, {1'000'000, "1.00m"}, {3'750'000, "3.75m"}, {2e10, "20.0b"},
    };
    for (const auto& [coins, text] : cases)
        EXPECT_EQ(StampWithCoinLabel::Text(coins), text + "<sprite=0>");
    EXPECT_EQ(StampWithCoinLabel::Text(0), "FREE");
}

class StampCard : public testing::Test {
protected:
    // Has to be declared before the card, since members are initialised in this order and the card
    // is looked up in the loaded scene.
    QQuickItem* scene = LoadQml("import Felmarsh.Progression\nItem { UIStampPopup {} UIStampRewardPopup {} }");
    UIStampPopup* card = Require<UIStampPopup>();
};

// Four landings wait but one stamp is held. The card starts at 0 instead of below it, ends at 1
// and clears the counter, so that it can be closed.
TEST_F(StampCard, LandsNoMoreStampsThanAreHeld)
{
    StampData::SetStampCoinsList({400});
    StampData::numberOfStampAnimatons = 4;
    StampUI::AddAnimation();
    EXPECT_EQ(card->shownStamps(), 0);
    RunSeconds(2);
    EXPECT_EQ(card->shownStamps(), 1);
    EXPECT_EQ(StampData::numberOfStampAnimatons, 0);
    EXPECT_TRUE(card->canClose());
}

TEST_F(StampCard, StaysShutWhenTheWaitingStampsWerePaidUnseen)
{
    StampData::numberOfStampAnimatons = 2;
    StampUI::AddAnimation();
    EXPECT_FALSE(card->ActiveSelf());
}

TEST_F(StampCard, PaysNoRewardThatWasClaimedElsewhere)
{
    StampData::SetStampCoinsList({100, 100, 100, 100, 100});
    auto* reward = Require<UIStampRewardPopup>();
    reward->Show();
    // The list shrinks while the reward is open. Closing then pays nothing and leaves the one
    // stamp on the card.
    StampData::SetStampCoinsList({300});
    reward->CloseButtonPressed();
    EXPECT_FALSE(reward->ActiveSelf());
    EXPECT_EQ(CoinHandler::currentCoins, 0);
    EXPECT_EQ(StampData::CollectedStamps(), 1);
}

TEST_F(StampCard, GivesWayToTheRewardWhenFullWithNothingToLand)
{
    StampData::SetStampCoinsList({0, 0, 0, 0, 12'500});
    for (const auto show : {&UIStampPopup::Show, &UIStampPopup::ShowRegular}) {
        // Hides the reward of the previous round, so each way of showing the card has to bring it
        // up anew.
        Require<UIStampRewardPopup>()->Hide();
        (card->*show)();
        RunSeconds(1);
        EXPECT_FALSE(card->ActiveSelf());
        EXPECT_TRUE(Require<UIStampRewardPopup>()->ActiveSelf());
    }
    // Stamps worth 0 still fill the card and lower the average: 12,500 / 5 = 2,500.
    EXPECT_EQ(Require<UIStampRewardPopup>()->coinsText(), "2,500<sprite=0>");
}

} // namespace
