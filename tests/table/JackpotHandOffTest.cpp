/*
 * Plays royal flushes at the table and checks how the hand's win and the jackpot pool come
 * together. The fixture replaces the links to the server: starting a claim only counts it, a test
 * supplies the answer when it chooses, and the result dialogs are listed. The table takes that
 * answer while frames run, so the times that pass before and after it decide what has been paid.
 * Stakes have already left the balance when a win arrives.
 */
#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/LatestPlayerHands.h"
#include "backend/statistics/StatsAccessor.h"
#include "foundation/time/KXNetwork.h"
#include "table/TableFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class JackpotHandOffTest : public TableFixture {
protected:
    JackpotHandOffTest()
    {
        PlayFabHandler::isLoggedIn = KXNetwork::InternetReachable = true;
        JackpotLink::qualifierCoins = [] { return 100; };
        JackpotLink::pool = [](JackpotLink::Pool) { return 1'000'000.0; };
        JackpotLink::startClaim = {NO_OWNER, [this] { ++claims; }};
        // Taking the answer empties it, so one claim cannot be paid twice. An empty value means
        // that no answer has come yet, which is different from an answer of zero.
        JackpotLink::takeWin = [this] { return std::exchange(claimed, {}); };
        JackpotLink::showResult = {NO_OWNER, [this](double win, bool qualified) { dialogs.append({win, qualified}); }};
    }

    int claims = 0;
    std::optional<double> claimed;
    QList<std::pair<double, bool>> dialogs;
};

TEST_F(JackpotHandOffTest, TheRoyalCellShowsThePoolOnlyWhereItCanBeWon)
{
    GameCore* single = OpenSingle();
    const auto cell = [&] {
        // The paytable is refreshed by this call; changing the stored settings alone would leave
        // the old text in the cell.
        single->BetChanged();
        return single->uiPaytable->pays()[4];
    };
    // The hand pays 400,000 and the pool holds 1,000,000; divided by the denomination of 100 that
    // makes 14,000. A lower denomination, no network or the hiding preference each leave the
    // hand's 4,000.
    EXPECT_EQ(cell(), "14000");
    Denomination::Store(25);
    EXPECT_EQ(cell(), "4000");
    Denomination::Store(100);
    KXNetwork::InternetReachable = false;
    EXPECT_EQ(cell(), "4000");
    KXNetwork::InternetReachable = true;
    Prefs::SetInt(PlayerPrefKeys::HidePaytableJackpot, 1);
    EXPECT_EQ(cell(), "4000");
}

TEST_F(JackpotHandOffTest, ASlowClaimIsAwaitedAndPaidWithTheHand)
{
    GameCore* single = OpenSingle();
    Play(ROYAL);
    RunSeconds(2.8);
    EXPECT_FALSE(single->jackpotHandOff->waiting());
    RunSeconds(2.2);
    // The hand's own show is over by now and no answer has come, so the table waits and keeps the
    // deal button locked.
    EXPECT_TRUE(single->jackpotHandOff->waiting());
    EXPECT_FALSE(single->dealEnabled());

    claimed = 1'000'000;
    RunFrames(2);
    EXPECT_FALSE(single->jackpotHandOff->waiting());
    // The hand's 400,000 and the pool's 1,000,000 arrive in one payment, while the dialog below is
    // told only the hand's part.
    EXPECT_EQ(CoinHandler::GetCoins(), 9'500 + 1'400'000);
    EXPECT_EQ(single->uiMessage->messageText(), "RUDO VIDADER!!!");
    EXPECT_EQ(StatsAccessor::MegaJackpotsWon(), 1);
    EXPECT_THAT(dialogs, ElementsAre(Pair(400'000, true)));

    // The dialog's continue button, and then BET MAX while SKIP still shows.
    single->EnableAllButtons();
    Stack(NOTHING);
    single->Bet5ButtonPressed();
    RunSeconds(1.5);
    EXPECT_FALSE(Audio::IsPlaying("win7_loop"));
    single->DealButtonPressed();
    EXPECT_FALSE(single->buttonsEnabled());
    RunSeconds(0.6);
    // The press was used up by SKIP, so no hand has been dealt even after this time.
    EXPECT_FALSE(single->hasDealed());
}

TEST_F(JackpotHandOffTest, AClaimOfNothingPaysTheHandAndStillCounts)
{
    OpenSingle();
    // Zero is a complete answer: the hand is paid without waiting, the win still counts as a
    // jackpot, and no dialog is shown.
    claimed = 0;
    Play(ROYAL);
    EXPECT_EQ(CoinHandler::GetCoins(), 9'500 + 400'000);
    EXPECT_THAT(dialogs, IsEmpty());
    EXPECT_EQ(StatsAccessor::MegaJackpotsWon(), 1);
}

TEST_F(JackpotHandOffTest, TheTestersJackpotIsPaidWithoutTheServer)
{
    JackpotHandOff::debugOfflineRoyalFlush = true;
    // The pretended win goes into the same place as a server's answer. It adds 50,000 to the
    // hand's 400,000, while the claim counter stays at zero.
    JackpotLink::pretendWin = {NO_OWNER, [this](double coins) { claimed = coins; }};
    JackpotLink::reportWinner = [] { ADD_FAILURE() << "a winner was reported"; };
    OpenSingle();
    Play(ROYAL);
    RunSeconds(0.6);
    EXPECT_EQ(CoinHandler::GetCoins(), 9'500 + 450'000);
    EXPECT_EQ(claims, 0);
}

TEST_F(JackpotHandOffTest, ALowStakeIsPaidLateAndCanBeRaisedToQualify)
{
    Denomination::Store(25);
    Prefs::SetInt(PlayerPrefKeys::Bet, 4);
    OpenSingle();
    Play(ROYAL);
    RunSeconds(1.3);
    EXPECT_EQ(CoinHandler::GetCoins(), 9'900);
    RunSeconds(0.3);
    // Four coins of 25 win 250 times the stake of 100, so 25,000. The stake does not qualify, so
    // no claim starts and the dialog is told so.
    EXPECT_EQ(CoinHandler::GetCoins(), 9'900 + 25'000);
    EXPECT_EQ(claims, 0);
    EXPECT_THAT(dialogs, ElementsAre(Pair(25'000, false)));

    table->SetBetToQualify();
    EXPECT_EQ(table->dealButtonText(), "DEAL");
    EXPECT_EQ(Prefs::GetInt(PlayerPrefKeys::Bet), 5);
    EXPECT_EQ(Denomination::Stored(), 100);
}

TEST_F(JackpotHandOffTest, TenRoyalsArePaidOnlyWhenTheLastRowHasTurned)
{
    Prefs::SetInt(PlayerPrefKeys::GameSpeed, 1);
    GameCoreMulti* multi = OpenMulti(10);
    Deal(ROYAL);
    claimed = 1'000'000;
    HoldAllAndDraw();
    EXPECT_EQ(claims, 1);
    RunSeconds(1.1);
    // Only the ten stakes of 500 have been taken so far; the answer is already there, but the last
    // row is still turning.
    EXPECT_EQ(CoinHandler::GetCoins(), 5'000);
    EXPECT_FALSE(multi->dealEnabled());

    RunSeconds(0.2);
    // Ten hands of 400,000 make 4,000,000 and the single claim adds 1,000,000. The pool goes to
    // the main hand alone: its badge shows 14,000 and the other row's 4,000, and the biggest hand
    // is 1,400,000.
    EXPECT_EQ(CoinHandler::GetCoins(), 5'000 + 5'000'000);
    EXPECT_EQ(StatsAccessor::BiggestHandsValue(), 1'400'000);
    EXPECT_EQ(multi->uiMainHand->badgeValue(), "14000");
    EXPECT_EQ(multi->otherHands->childItems().first()->property("badgeValue"), "4000");
    EXPECT_EQ(LatestPlayerHands::collection->playedHandData.last().gameMode, "JACKS OR BETTER - 10 Hands");
    multi->DealButtonPressed();
    EXPECT_TRUE(multi->buttonsEnabled());
    EXPECT_EQ(StatsAccessor::RoyalFlushHit(), 10);
}

TEST_F(JackpotHandOffTest, AnUnpaidRoyalBringsNoOfferAndSetsTheRecord)
{
    KXNetwork::InternetReachable = false;
    // Exactly the stake for three hands of 500, so the balance is zero while the royals are
    // unpaid. The hook below fails the test if that zero makes the table consider a sale.
    Prefs::SetString("coins", "1500");
    ShopLink::canStartLocalSale = [](int) {
        ADD_FAILURE() << "an offer was considered";
        return false;
    };
    OpenMulti(3);
    Play(ROYAL);
    RunSeconds(1);
    EXPECT_FALSE(table->buttonsEnabled());
    RunSeconds(1);
    EXPECT_EQ(CoinHandler::GetCoins(), 1'200'000);
    // Without a network there is no pool, so the record is a single hand's 400,000 and not the
    // 1,200,000 of all three.
    EXPECT_EQ(StatsAccessor::BiggestHandsValue(), 400'000);
    EXPECT_EQ(StatsAccessor::BiggestHandsHit(), "Royal Flush");
}

} // namespace
