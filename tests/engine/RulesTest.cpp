/*
 * Checks hand ranking, pays, jackpot flags and decks against figures written out here. Judge goes
 * through the shared HandDetector with a paytable set, while Matches asks one rule alone. The
 * census counts the hands of each kind over a whole deck, and other tests pick out single hands
 * that are easy to misjudge. In the card texts `W` in place of a rank is a wild Two and `*` a
 * joker.
 */
#include "engine/HandDetector.h"
#include "engine/rules/QuadRules.h"
#include "engine/rules/StandardRules.h"
#include "engine/rules/WildRules.h"
#include "engine/selftest/AITester.h"
#include "engine/selftest/Census.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

using enum GameModeType;

namespace {

// Sets the paytable on the shared detector and leaves it there, so a later call to the detector is
// answered by the same paytable.
const CardCombination& Judge(const Paytable& paytable, const char* hand)
{
    HandDetector::instance()->SetPaytable(paytable);
    return HandDetector::instance()->GetHandCombination(MakeHand(hand));
}

// Works without the detector: the views are prepared from the card codes first, since the rule
// reads the hand through them.
bool Matches(const CardCombination& rule, const char* hand)
{
    HandViews views;
    views.Prepare(CodesOf(MakeHand(hand)));
    return rule.isCombination(views);
}

struct KnownCensus {
    GameModeType mode;
    std::vector<int> counts;
};

// GoogleTest finds this through the type's namespace, so a failing census is reported by its
// paytable's key instead of raw bytes.
void PrintTo(const KnownCensus& census, std::ostream* out)
{
    *out << qPrintable(Paytable(census.mode).Key());
}

class Census : public testing::TestWithParam<KnownCensus> {};

} // namespace

TEST_P(Census, CountsEveryHandOfTheGame)
{
    // The counts add up to every five-card hand of the deck: those of JacksOrBetter make 2598960
    // for 52 cards, those of JokerPoker 2869685 for 53. A hand put under the wrong kind therefore
    // changes two counts.
    EXPECT_EQ(TakeCensus(Paytable(GetParam().mode)), GetParam().counts);
}

// Counted apart from the engine, by trying every rank in place of each wild card.
INSTANTIATE_TEST_SUITE_P(
    Rules, Census,
    testing::ValuesIn(std::vector<KnownCensus>{
        {JacksOrBetter, {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860}},
        {BlackJackBonusPoker, {4, 2, 6, 16, 94, 138, 36, 368, 3744, 5108, 10200, 54912, 123552, 337920, 2062860}},
        {SuperDoubleDoubleBonusPoker,
         {4, 36, 12, 12, 36, 36, 24, 108, 396, 3744, 5108, 10200, 54912, 123552, 337920, 2062860}},
        {DeucesWild, {4, 48, 480, 624, 2068, 31552, 12672, 14472, 62232, 355080, 2119728}},
        {BonusDeucesWild, {4, 4, 44, 480, 52, 156, 416, 2068, 31552, 12672, 14472, 62232, 355080, 2119728}},
        {DeucesAndJokerPoker, {1, 4, 240, 900, 1260, 3648, 51688, 15048, 18956, 84000, 458040, 2235900}},
        {JokerPoker, {4, 0, 13, 20, 180, 3120, 6552, 7804, 20532, 137280, 123552, 262956, 2307672}},
        {DoubleJokerPoker, {4, 80, 78, 540, 9360, 9360, 11388, 34704, 232968, 123552, 2740476}},
    }));

TEST(Rules, SelfTestFindsEveryCannedHand)
{
    // Both records must exist before the tester is loaded, to catch what it logs. The 27 lines
    // show that it ran; a tester that did nothing would leave the errors empty as well.
    const LogRecord infos(LogType::Info);
    const LogRecord errors(LogType::Error);
    LoadQml("import Felmarsh.Engine\nAITester {}");
    RunFrames(1);
    EXPECT_EQ(infos.lines.filter("Testing Paytable: PT").size(), 27);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

TEST(Rules, NamesAndPaysTheUnusualHands)
{
    // Five coins are listed apart because they need not pay five times one: a royal flush gives
    // 250 for one and 4000 for five, while four coins pay four times one. Some hands sit just
    // outside a rule: `Jc Qd Kh As 2c` shows that no straight runs past the ace, and a pair of
    // tens pays in TensOrBetter but not in JacksOrBetter.
    const struct {
        GameModeType mode;
        const char* hand;
        const char* name;
        int payForOne;
        int payForFive;
    } cases[] = {
        {JacksOrBetter, "Js Qs Ts As Ks", "ROYAL FLUSH", 250, 4000},
        {JacksOrBetter, "Tc Td 4h 7s 9c", "NONE", 0, 0},
        {JacksOrBetter, "Jc Qd Kh As 2c", "NONE", 0, 0},
        {TensOrBetter, "Tc Td 4h 7s 9c", "TENS OR BETTER", 1, 5},
        {RoyalAcesBonusPoker, "Kc Kd 4h 7s 9c", "NONE", 0, 0},
        {JokerPokerAcesOrBetter, "*c Ad 4h 7s 9c", "PAIR OF ACES", 1, 5},
        {TwoWaysRoyal, "6h 2h 4h 3h 5h", "LO ROYAL FLUSH", 250, 4000},
        {TwoWaysRoyal, "Ah 2h 4h 3h 5h", "STRAIGHT FLUSH", 50, 250},
        {AcesAndEights, "Ts Js Qs Ks As", "SEQUENTIAL ROYAL FLUSH", 250, 50000},
        {AcesAndEights, "As Ks Qs Js Ts", "ROYAL FLUSH", 250, 4000},
        {AcesAndEights, "8s 8c 8d 8h Ts", "4 ACES OR 8s", 80, 400},
        {AcesAndEights, "7s 7c 7d 7h Ts", "4 SEVENS", 50, 250},
        {JokerPoker, "Ts Js Qs Ks *c", "ROYAL FLUSH W/ JOKER", 100, 500},
        {BlackJackBonusPoker, "7s 7c 7d 7h Jc", "4 OF A KIND W/ BLACK JACK", 160, 800},
        {BlackJackBonusPoker, "7s 7c 7d 7h Jd", "4 OF A KIND", 25, 125},
        {BlackJackBonusPoker, "Js Jc Jd Jh 2c", "4 ACES OR JACKS", 160, 800},
        {DoubleDoubleBonusPokerPlus, "9s 9c 9d 9h Ac", "4 5s THRU KINGS PLUS ACE", 80, 400},
        {DeucesWildBonusPoker, "Ws Wc Wd Wh Ac", "4 DEUCES PLUS ACE", 400, 2000},
        {DeucesAndJokerPoker, "Ws Wc Wd *c Ac", "FOUR DEUCES", 25, 125},
        {DeucesAndJokerPoker, "Ws Wc Wd *c Wh", "4 DEUCES W/ JOKER", 500, 10000},
    };
    for (const auto& [mode, hand, name, payForOne, payForFive] : cases) {
        const Paytable paytable(mode);
        SCOPED_TRACE(paytable.Key().toStdString() + ": " + hand);
        const CardCombination& cc = Judge(paytable, hand);
        EXPECT_EQ(cc.GetName(), name);
        EXPECT_EQ(paytable.GetCreditAmountForCombination(cc, 1), payForOne);
        EXPECT_EQ(paytable.GetCreditAmountForCombination(cc, 4), 4 * payForOne);
        // Relies on the paytable that Judge set above.
        EXPECT_EQ(HandDetector::instance()->GetCoinValueForHand(CodesOf(MakeHand(hand)), 5), payForFive);
    }
}

TEST(Rules, TheHighestPayDependsOnTheBet)
{
    const Paytable paytable(BlackJackBonusPoker);
    EXPECT_FALSE(paytable.IsHighestCreditAmountForBet(CCRoyalFlush, 4));
    // Two combinations can both be the highest for one bet, as these are at five coins.
    EXPECT_TRUE(paytable.IsHighestCreditAmountForBet(CCRoyalFlush, 5));
    EXPECT_TRUE(paytable.IsHighestCreditAmountForBet(CC4AcesWithBlackJack, 5));
    EXPECT_FALSE(paytable.IsHighestCreditAmountForBet(CCNone, 5));
}

TEST(Rules, OnlyNaturalRoyalsWinTheJackpot)
{
    for (const Paytable& paytable : Paytable::All()) {
        for (const PaytableRow& row : paytable.rows) {
            const QString name = row.cc.GetName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(row.cc.GetDisplayName().toUpper(), name.toUpper());
            EXPECT_EQ(row.cc.IsAnyRoyal(), name.contains("ROYAL"));
            // "SEQUENTIAL ROYAL FLUSH" qualifies; "ROYAL FLUSH W/ JOKER" is a royal but not a
            // jackpot one, because its name goes on after FLUSH.
            EXPECT_EQ(row.cc.IsJackpotRoyal(), name.endsWith("ROYAL FLUSH") && !name.startsWith("WILD"));
        }
    }
}

TEST(Rules, AnswerOutsideAnyPaytable)
{
    EXPECT_TRUE(Matches(CC35sThruKingsPlusAce, "5c 5d 5h As Ac"));
    EXPECT_FALSE(Matches(CC35sThruKingsPlusAce, "5c 5d Ah As Ac"));
    // Three fours and two wild cards make five fours: CCFive345 accepts them, CCFive6K does not.
    EXPECT_TRUE(Matches(CCFive345, "4c 4d Wh Ws 4h"));
    EXPECT_FALSE(Matches(CCFive6K, "4c 4d Wh Ws 4h"));
    EXPECT_TRUE(Matches(CC4Sevens, "7c 7d 7h 7s *c"));
    EXPECT_FALSE(Matches(CC45sThru10s, "7c 7d 7h 7s *c"));
    EXPECT_FALSE(Matches(CC4AcesWithKQJ, "Ac Ad Ah As *c"));

    const LogRecord warnings(LogType::Warning);
    // The same cards are named 4 DEUCES PLUS ACE under DeucesWildBonusPoker; asked here on its
    // own, the rule refuses them and logs one warning.
    EXPECT_FALSE(Matches(CCFourDeucesWithAce, "Wc Wd Wh Ws Ac"));
    EXPECT_EQ(warnings.lines.size(), 1);
}

TEST(Deck, TheShuffleMovesEveryCardAndLosesNone)
{
    const std::vector<Card> fresh = DoubleJokerDeck().cards;
    for (int round = 0; round < 20; ++round) {
        std::vector<Card> cards = fresh;
        Deck::Shuffle(cards);
        EXPECT_TRUE(std::ranges::is_permutation(cards, fresh));
        // Compares place by place with "not equal": a single card left where it started fails the
        // round.
        EXPECT_TRUE(std::ranges::equal(cards, fresh, std::not_equal_to()));
    }
}

TEST(Deck, EachKindLiesInItsOwnOrder)
{
    const std::vector<Card> standard = StandardDeck().cards;
    ASSERT_EQ(standard.size(), 52u);
    EXPECT_EQ(standard.front(), Card::Parse("2c"));
    EXPECT_EQ(standard[13], Card::Parse("2d"));
    EXPECT_EQ(standard.back(), Card::Parse("As"));
    std::vector<int> codes(standard.size());
    std::ranges::transform(standard, codes.begin(), &Card::Code);
    std::ranges::sort(codes);
    EXPECT_EQ(codes.front(), 0);
    EXPECT_EQ(codes.back(), 51);
    // 52 sorted codes from 0 to 51 without equal neighbours mean that each code occurs once.
    EXPECT_EQ(std::ranges::adjacent_find(codes), codes.end());

    const auto wildPlaces = [](const Deck& deck) {
        std::vector<std::string> wild;
        for (const Card& card : deck.cards) {
            if (card.IsWild())
                wild.push_back(qPrintable(card.ToString()));
        }
        return wild;
    };
    using testing::ElementsAre;
    EXPECT_THAT(wildPlaces(DeucesWildDeck()),
                ElementsAre("WildTwo/Club", "WildTwo/Diamond", "WildTwo/Heart", "WildTwo/Spade"));
    EXPECT_THAT(wildPlaces(DoubleJokerDeck()), ElementsAre("Joker/Club", "Joker/Diamond"));
    // The two jokers lie in front, at places 0 and 1, so the first ordinary card is at 2.
    EXPECT_EQ(DoubleJokerDeck().cards[2], Card::Parse("2c"));
    EXPECT_THAT(wildPlaces(DeucesAndJokerDeck()),
                ElementsAre("Joker/Club", "WildTwo/Club", "WildTwo/Diamond", "WildTwo/Heart", "WildTwo/Spade"));
    EXPECT_EQ(JokerDeck().cards.size(), 53u);
}
