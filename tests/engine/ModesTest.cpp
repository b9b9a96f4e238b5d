/*
 * Checks the game modes' keys, tokens and stored play history, and the one big hand a player is
 * given. The history tests write crowded or damaged text into Prefs and read the result back after
 * a mode was played. The tests that ask whether the big hand is due reset its stored mark first.
 */
#include "engine/HandDetector.h"
#include "engine/HandGenerator.h"
#include "engine/modes/FavoriteGameModeParser.h"
#include "engine/modes/GameMode.h"
#include "platform/device/Random.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "support/TestStage.h"

#include <QSet>

#include <gmock/gmock.h>

using enum GameModeType;
using testing::ElementsAre;

TEST(GameMode, EveryModeHasItsOwnKeyAndTokens)
{
    QSet<QString> tokens;
    for (const Paytable& paytable : Paytable::All()) {
        EXPECT_EQ(Paytable::FromKey(paytable.Key()).value().modeType, paytable.modeType);
        tokens << paytable.dealTrackingID << paytable.dealTrackingIDMulti;
    }
    // The set drops duplicates, so this size is reached only if no two of the single and multi
    // tokens are equal.
    EXPECT_EQ(tokens.size(), 2 * GameMode::ModesCount);
    EXPECT_FALSE(Paytable::FromKey("PTBonusFMH"));
    EXPECT_TRUE(GameMode::GetModeName(GameModeType{40}).isNull());
}

TEST(GameMode, APaytableKeepsTheTokensItWasBuiltWith)
{
    const Paytable earlier(JacksOrBetter);
    // A paytable takes its token when built: the earlier one keeps the old text, one built after
    // the change has "second".
    const QString first = std::exchange(AnalyticsHandlerAdjust::HANDS_PLAYED_JACKS_OR_BETTER, "second");
    EXPECT_EQ(earlier.dealTrackingID, first);
    EXPECT_EQ(Paytable(JacksOrBetter).dealTrackingID, "second");
}

TEST(GameMode, RemembersTheLatestModes)
{
    // The mode just started goes to the front, and leaves its old place if it was listed. Adding
    // to four or six entries drops the last one, so the length stays. Text that is no int is
    // thrown out, while 77 stays.
    const struct {
        const char* before;
        int started;
        const char* after;
    } cases[] = {
        {"", 23, "23"},
        {"10,23", 23, "23,10"},
        {"3,2,1,0", 4, "4,3,2,1"},
        {"5,6,7,8,9,10", 11, "11,5,6,7,8,9"},
        {"x,,77,99999999999,2,", 1, "1,77,2"},
    };
    for (const auto& [before, started, after] : cases) {
        Prefs::SetString("RECENT_GAME_MODES_SINGLE", before);
        GameMode::AddRecentGameMode(GameModeType{started}, true);
        EXPECT_EQ(Prefs::GetString("RECENT_GAME_MODES_SINGLE"), after);
    }
    GameMode::AddRecentGameMode(DeucesWild, false);
    EXPECT_THAT(GameMode::RecentGameModesMulti(), ElementsAre(DeucesWild));
    EXPECT_EQ(GameMode::RecentGameModesSingle().first(), AcesAndEights);
}

TEST(FavoriteModes, FollowTheHandsPlayed)
{
    using Parser = FavoriteGameModeParser;
    Prefs::DeleteAll();
    EXPECT_EQ(Parser::FavoriteModeTuple().name, "2 Ways Royal");

    Parser::ModePlayed(JacksOrBetter, 10);
    Parser::ModePlayed(DeucesWild, 5);
    Parser::ModePlayed(DeucesWild, 5);
    // Both modes stand at 10 hands, so this also fixes how a tie is settled.
    EXPECT_EQ(Parser::FavoriteModeTuple().name, "Deuces Wild");
    EXPECT_EQ(Parser::FavoriteModeTuple().handsPlayed, 10);
    EXPECT_THAT(Parser::GetTop3GameModes(Parser::ModesPlayedList()),
                ElementsAre("Deuces Wild", "Jacks Or Better", "2 Ways Royal"));
}

TEST(FavoriteModes, SurviveDamagedCounters)
{
    using Parser = FavoriteGameModeParser;
    Prefs::SetString("ModesPlayedList", "2147483647,junk,,7");
    Parser::ModePlayed(WhiteHotAces, 3);
    Parser::ModePlayed(TwoWaysRoyal, 3);
    // The first counter is at its limit and stays there instead of overflowing, unreadable ones
    // become 0, and the short list is filled up to 40 counters.
    EXPECT_EQ(Prefs::GetString("ModesPlayedList"), "2147483647,0,0,7" + QString(",0").repeated(35) + ",3");

    // The extra counter at the end counts for no mode: 900 is kept in the list, yet one hand of
    // Joker Poker beats it.
    Prefs::SetString("ModesPlayedList", Parser::GetInitModeStringList() + ",900");
    Parser::ModePlayed(JokerPoker, 1);
    EXPECT_EQ(Parser::FavoriteModeTuple().name, "Joker Poker");
    EXPECT_EQ(Parser::ModesPlayedList().last(), 900);
    EXPECT_EQ(Parser::GetTop3GameModes({}).size(), 3);
}

TEST(BigHand, FallsOnceAndEvenlyFromTheFifteenthHandToTheTwentieth)
{
    Random::Seed(1);
    std::map<int, int> dealtAt;
    for (int player = 0; player < 600; ++player) {
        HandGenerator::SetHasSeenBigHand(false);
        int gifts = 0;
        for (int hands = 1; hands <= 25; ++hands) {
            if (HandGenerator::ShouldGenerateBigHand(hands)) {
                HandGenerator::GenerateBigHand(JacksOrBetter);
                ++dealtAt[hands];
                ++gifts;
            }
        }
        ASSERT_EQ(gifts, 1);
    }
    // Compared before the loop, whose dealtAt[hands] would insert a missing key. 600 players over
    // six hands give about 100 each.
    EXPECT_EQ(dealtAt.size(), 6u);
    for (int hands = 15; hands <= 20; ++hands)
        EXPECT_NEAR(dealtAt[hands], 100, 40);
}

TEST(BigHand, IsForfeitedByJumpingPastIt)
{
    HandGenerator::SetHasSeenBigHand(false);
    EXPECT_FALSE(HandGenerator::ShouldGenerateBigHand(21));
    EXPECT_EQ(Prefs::GetInt("BIGHAND_DEALED"), 1);
}

TEST(BigHand, ComesOutOfEachGamesOwnDeckAndPaysWell)
{
    // A copy, because the cards are taken out of its deck. Erasing must find one each time, so a
    // card dealt twice fails.
    for (Paytable paytable : Paytable::All()) {
        SCOPED_TRACE(paytable.Key().toStdString());
        const Hand hand = HandGenerator::GenerateBigHand(paytable.modeType);
        for (const Card& card : hand)
            EXPECT_EQ(std::erase(paytable.deck.cards, card), 1u);
        HandDetector::instance()->SetPaytable(paytable);
        const int pay = HandDetector::instance()->GetCoinValueForHand(CodesOf(hand), 1);
        EXPECT_GE(pay, paytable.modeType == JokerPoker ? 200 : 20);
    }
}
