/*
 * Checks coin labels, the dealer, the trainer and the play timer on their own, then plays whole
 * hands at the single and multi-hand tables. Several table tests put their own callbacks into
 * ShopLink and record which popup is asked for. Amounts are in cents, so the fixture's 100 at bet
 * 5 costs 500 for each hand.
 */
#include "backend/statistics/StatsAccessor.h"
#include "foundation/tween/ColorTool.h"
#include "platform/time/DeviceClock.h"
#include "table/TableFixture.h"
#include "table/common/GamePlayTimer.h"

namespace {

using testing::ElementsAre;

TEST(DenominationTest, LabelsAreCutShort)
{
    // The rest is dropped, not rounded: 99,999 is $999.99 and reads $999, and 99,999,999 is
    // $999,999.99 and reads $999k.
    const std::pair<int, QString> cases[]{{99, "99¢"},      {100, "$1"},           {99'999, "$999"},
                                          {100'000, "$1k"}, {99'999'999, "$999k"}, {1'000'000'000, "$10M"}};
    for (const auto& [coins, label] : cases)
        EXPECT_EQ(Denomination::Label(coins), label);
}

TEST(DealerTest, PlayedCardsGoUnderTheDeckHandFirst)
{
    Dealer dealer(StandardDeck());
    dealer.DealFromTop();
    // The second and fourth cards are not held, so 3c and 5c make way for 7c and 8c. Collect then
    // returns seven cards, the hand followed by the discards 3c 5c, and the last five begin at the
    // hand's third card.
    dealer.Draw({true, false, true, false, true});
    EXPECT_EQ(dealer.Cards(), MakeHand("2c 7c 4c 8c 6c"));
    dealer.Collect();
    ASSERT_EQ(dealer.Undealt().size(), 52U);
    EXPECT_TRUE(std::ranges::equal(std::span(dealer.Undealt()).last(5), MakeHand("4c 8c 6c 3c 5c")));
}

TEST(TrainerCoachTest, AHoldCloseToTheBestIsGoodEnough)
{
    constexpr HoldPattern ONE{true}, NONE{};
    // The other holds are worth 1,000, so credits read as tenths of a percent of the best: 930
    // passes and 920 fails. With two wild cards 905 passes, with three it doesn't. Holding nothing
    // is accepted even at 1 credit while winPerc is 0.13, but not at 0.14.
    const struct {
        HoldPattern hold;
        int credits, wildCards;
        float winPerc;
        bool good;
    } cases[]{{ONE, 930, 0, 1, true},   {ONE, 920, 0, 1, false},   {ONE, 905, 2, 1, true},    {ONE, 905, 3, 1, false},
              {ONE, 1, 0, 0.1F, false}, {NONE, 1, 0, 0.13F, true}, {NONE, 1, 0, 0.14F, false}};
    for (const auto& test : cases) {
        TrainerResult result;
        result.holds.fill({{true, true}, 1000});
        result.holds.front() = {test.hold, test.credits};
        Trainer::winPerc = test.winPerc;
        EXPECT_EQ(TrainerCoach::IsGoodEnough(result, test.hold, test.wildCards), test.good) << &test - cases;
    }
}

TEST(GamePlayTimerTest, EachPeriodCountsOnceAndNeverBackwards)
{
    qint64 now = 1'800'000'000'000;
    DeviceClock::SetSource([&now] { return now; });
    GamePlayTimer timer;
    timer.SetStartTime();
    now += 60'000;
    timer.SetEndTime();
    // A second end adds nothing, and the next period ends 30 seconds before it began, so the total
    // stays at the first 60.
    timer.SetEndTime();
    timer.SetStartTime();
    now -= 30'000;
    timer.SetEndTime();
    EXPECT_EQ(StatsAccessor::TotalGameplayTime().WholeSeconds(), 60);
    DeviceClock::SetSource({});
}

using TableTest = TableFixture;

TEST_F(TableTest, ADealtFlushCountsForEveryHandButAHeldOneDoesNot)
{
    int flushes = 0;
    OpenMulti(10);
    GameCoreMulti::OnHitFlushWithoutHoldingCards.AddListener(table, [&] { ++flushes; });
    Play("2s 5s 7s 9s Ks");
    EXPECT_EQ(flushes, 10);
}

TEST_F(TableTest, ADealGreysTheButtonLabelsInATenthOfASecondAndTheDrawBringsDealBack)
{
    for (const bool multi : {false, true}) {
        multi ? static_cast<PokerTable*>(OpenMulti(3)) : OpenSingle();
        const auto fader = [&](const char* button) {
            return table->findChild<QQuickItem*>(button)->findChild<ButtonTextFader*>();
        };
        const auto label = [&](const char* button) {
            return SpriteRendererExtension::Color(fader(button)->buttonText);
        };
        const char* bet = multi ? "betButton" : "bet1Button";
        const QColor active = label(bet);
        ASSERT_EQ(active, fader(bet)->activeColor);

        Stack(NOTHING);
        table->DealButtonPressed();
        // Halfway through the fade the button is already off while its label is between the two
        // colours; by 0.11 seconds the label has arrived.
        RunSeconds(0.05);
        EXPECT_EQ(fader(bet)->parentItem()->property("interactable"), false);
        EXPECT_NE(label(bet), active);
        EXPECT_NE(label(bet), fader(bet)->inactiveColor);
        RunSeconds(0.06);
        EXPECT_EQ(label(bet), fader(bet)->inactiveColor);
        EXPECT_EQ(label("menuButton"), fader("menuButton")->inactiveColor);

        RunSeconds(1);
        EXPECT_EQ(label("dealButton"), fader("dealButton")->activeColor);
        EXPECT_EQ(label(bet), fader(bet)->inactiveColor);
        HoldAllAndDraw();
        RunSeconds(1);
        EXPECT_EQ(label(bet), active);
        EXPECT_EQ(fader(bet)->parentItem()->property("interactable"), true);
    }
}

TEST_F(TableTest, TheLargestStakeAndItsWinKeepEveryDigit)
{
    Prefs::SetString("coins", "5000000000");
    // Ten hands at 5 credits of 100,000,000 cost 5,000,000,000, the whole wallet and more than 32
    // bits can hold. Two pair pays 10 credits a hand, so 100 credits bring back 10,000,000,000, or
    // $100,000,000.00.
    Denomination::Store(100'000'000);
    OpenMulti(10);
    Play(TWO_PAIR);
    EXPECT_EQ(table->cashText(), "CASH $0.00");
    RunSeconds(2);
    EXPECT_EQ(table->cashText(), "CASH $100,000,000.00");
    EXPECT_EQ(table->winText(), "WIN 100");
}

TEST_F(TableTest, AFullBucketComesBeforeASaleAndReplacesItAtEitherTable)
{
    for (const int hands : {1, 3}) {
        QStringList shown;
        bool bucketDue = true;
        ShopLink::isBucketPopupDue = [&] { return bucketDue; };
        ShopLink::showFullBucket = {NO_OWNER, [&] { shown.append("bucket"); }};
        ShopLink::canStartLocalSale = [](int) { return true; };
        ShopLink::startLocalSale = {NO_OWNER, [&] { shown.append("sale"); }};
        // Enough for two stakes: the second leaves the wallet one coin short of the next.
        const qint64 stake = 500LL * hands;
        Prefs::SetString("coins", QString::number(3 * stake - 1));
        hands == 1 ? static_cast<PokerTable*>(OpenSingle()) : OpenMulti(hands);
        const auto play = [&](bool due) {
            bucketDue = due;
            Play(NOTHING);
            RunSeconds(2);
        };
        // With one hand the wallet goes from 1,499 to 999 to 499, then the added coin makes 500
        // for the last play. The first play shows nothing because 999 still covers a stake; the
        // second shows the bucket alone although a sale could start.
        play(false);
        play(true);
        CoinHandler::AddCoins(1);
        play(false);
        EXPECT_THAT(shown, ElementsAre("bucket", "sale")) << hands;
    }
}

TEST_F(TableTest, TheClubInvitesOthersNowAndThenAndPaysOnlyMembers)
{
    QStringList shown;
    ShopLink::areVIPCoinsDue = [] { return true; };
    ShopLink::showVIPCoins = {NO_OWNER, [&] { shown.append("coins"); }};
    ShopLink::showVIPWelcome = {NO_OWNER, [&] { shown.append(QString::number(Prefs::GetInt("NumberOfPlays"))); }};
    OpenSingle();
    const auto playHand = [&](int number) {
        // Stored one short because the hand about to be played is counted too, so the welcome
        // records this number.
        Prefs::SetInt(PlayerPrefKeys::NumberOfPlays, number - 1);
        Play(NOTHING);
        RunSeconds(0.6);
    };
    for (int number : {99, 100, 101, 4'000, 4'100})
        playHand(number);
    ShopLink::isVIP = [] { return true; };
    // This is 4,000 hands after the invitation at 4,100, but a member gets coins instead. They
    // were due all along, yet no earlier hand paid them.
    playHand(8'100);
    EXPECT_THAT(shown, ElementsAre("100", "4100", "coins"));
}

} // namespace
