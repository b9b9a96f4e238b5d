/*
 * Plays tournament rounds at the single table with the links pointed at members of the test, so
 * stakes and wins move its coins and not the wallet. A round ends through lost credits or through
 * TournamentSessionFinished, and dialogs records which: true means out of credits.
 */
#include "table/TableFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TournamentRoundTest : public TableFixture {
protected:
    TournamentRoundTest()
    {
        // All of this is in place before OpenSingle loads the table. The stored bet of 2 and value
        // of 5 don't set the stake: a hand still costs 500, as the fall from 700 to 200 shows.
        TableState::isTournament = true;
        Prefs::SetInt(PlayerPrefKeys::Bet, 2);
        Denomination::Store(5);
        TournamentCoinHandler::roundCoins = [this]() -> double& { return coins; };
        TournamentLink::handDealt = {NO_OWNER, [this](bool low) { lowCredits = low; }};
        TournamentLink::addScore = {NO_OWNER, [this](double credits) { score += credits; }};
        TournamentLink::upload = {NO_OWNER, [this] { ++uploads; }};
        TournamentLink::showRoundOver = {NO_OWNER, [this](bool outOfCredits) { dialogs.append(outOfCredits); }};
        single = OpenSingle();
    }

    GameCore* single = nullptr;
    double coins = 700;
    double score = 0;
    bool lowCredits = false;
    int uploads = 0;
    QList<bool> dialogs;
};

TEST_F(TournamentRoundTest, LosingTheLastCreditsEndsTheRound)
{
    single->ChangeBetTo(1);
    Play(NOTHING);
    EXPECT_EQ(coins, 200);
    EXPECT_TRUE(lowCredits);
    EXPECT_FALSE(single->dealEnabled());
    RunSeconds(0.9);
    EXPECT_THAT(dialogs, IsEmpty());
    RunSeconds(0.2);
    EXPECT_THAT(dialogs, ElementsAre(true));
    EXPECT_EQ(CoinHandler::GetCoins(), 10'000);
    EXPECT_EQ(Prefs::GetInt(PlayerPrefKeys::Bet), 2);
}

TEST_F(TournamentRoundTest, WinsUploadAtOnceAndLossesWhenTheCooldownHasRunOut)
{
    Play(TWO_PAIR);
    // 700 less the stake of 500 plus 10 credits of 100 is 1,200, while the score grows by the
    // credits alone.
    EXPECT_EQ(coins, 1200);
    EXPECT_EQ(score, 10);
    EXPECT_FALSE(single->canDouble());
    Play(TWO_PAIR);
    Play(NOTHING);
    EXPECT_EQ(uploads, 2);
    RunSeconds(20);
    Play(NOTHING);
    EXPECT_EQ(uploads, 3);
}

TEST_F(TournamentRoundTest, ARoyalIsPaidByThePaytableAlone)
{
    int royals = 0;
    GameCore::OnHitRoyalFlushInTournament.AddListener(single, [&] { ++royals; });
    Play(ROYAL);
    // The 200 left after the stake plus 4,000 credits of 100.
    EXPECT_EQ(coins, 400'200);
    EXPECT_EQ(royals, 1);
    EXPECT_EQ(single->dealButtonText(), "DEAL");

    single->TournamentSessionFinished(false);
    RunSeconds(22);
    EXPECT_FALSE(single->dealEnabled());
}

TEST_F(TournamentRoundTest, TimeRunningOutDuringTheDealKeepsDrawOff)
{
    single->DealButtonPressed();
    single->TournamentSessionFinished(false);
    RunSeconds(2);
    EXPECT_FALSE(single->dealEnabled());
}

TEST_F(TournamentRoundTest, TimeRunningOutDuringTheLastDrawEndsTheRoundOnce)
{
    // With nothing held, the second five cards replace the first and lose too, leaving 200. The
    // round is then both short of credits and out of time, yet one dialog appears, the one for
    // time.
    Deal("2s 5h 7c 9d Kh 2h 5s 7d 9c Ks");
    single->DealButtonPressed();
    single->TournamentSessionFinished(false);
    RunSeconds(3);
    EXPECT_EQ(single->statusText(), "GAME OVER");
    EXPECT_THAT(dialogs, ElementsAre(false));
    EXPECT_FALSE(single->dealEnabled());
}

} // namespace
