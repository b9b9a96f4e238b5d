/*
 * Holds the paytables of the forty game modes as compile-time constants and ties each to its mode,
 * deck and analytics constants. A paytable is an ordered list, so a special hand has to stand
 * above any broader row that fits it too. A row with one number pays five times that for five
 * credits; a second number takes the place of the product. DefinitionOf is the way in: it finds
 * the mode's entry in GAMES, from which the rows and the deck builder can be reached.
 */
#include "engine/paytables/Games.h"

#include "engine/rules/QuadRules.h"
#include "engine/rules/StandardRules.h"
#include "engine/rules/WildRules.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"

#include <algorithm>

namespace {

// A row is the combination, its pay for one credit and, where it is more than five times that, its pay for five.
// The first row that matches names the hand.

// clang-format off
constexpr PaytableRow PT2WaysRoyal[] = {
    {CCHiRoyalFlush, 250, 4000},
    {CCLoRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4OfAKind, 40},
    {CCFullHouse, 6},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCJacksOrBetter, 1},
};

// The sequential royal is a royal flush too, so it must come first to earn its 50000 for five
// credits instead of 4000. Likewise CC4OfAKind follows the rows for Aces, 8s and Sevens and takes
// the remaining ranks.
constexpr PaytableRow PTAcesAndEights[] = {
    {CCSequentialRoyalFlush, 250, 50000},
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesOr8s, 80},
    {CC4Sevens, 50},
    {CC4OfAKind, 25},
    {CCFullHouse, 8},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCJacksOrBetter, 1},
};

// Three rows split four of a kind by rank: Aces, Jacks to Kings, and 2s to 10s. Together they
// cover all thirteen ranks, so no general CC4OfAKind row is needed.
constexpr PaytableRow PTAcesAndFaces[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 80},
    {CC4JsQsKs, 40},
    {CCFour2sThru10s, 25},
    {CCFullHouse, 8},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCJacksOrBetter, 1},
};

// The royal needs no second number: 800 times five is already 4000. Full house, flush and straight
// pay the same 8 but keep separate rows, as the row also names the hand.
constexpr PaytableRow PTAllAmerican[] = {
    {CCRoyalFlush, 800},
    {CCStraightFlush, 200},
    {CC4OfAKind, 30},
    {CCFullHouse, 8},
    {CCFlush, 8},
    {CCStraight, 8},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// The rows with a Jack as the fifth card stand above the plain rows for the same ranks. Below
// them, CC4OfAKind picks up 5s to 10s, Queens and Kings.
constexpr PaytableRow PTBlackJackBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CC4AcesWithBlackJack, 800},
    {CC42s3s4sWithBlackJack, 400},
    {CC4OfAKindWithBlackJack, 160},
    {CC4AcesOrJacks, 160},
    {CC42s3s4s, 80},
    {CCStraightFlush, 50},
    {CC4OfAKind, 25},
    {CCFullHouse, 9},
    {CCFlush, 7},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Rows are not sorted by pay: the wild royal at 25 stands above five Aces at 80. Just four Deuces
// with an Ace could be read as both, and CC4DeucesWithAce takes that hand first. The table ends at
// three of a kind because a single wild card already makes a pair of any hand.
constexpr PaytableRow PTBonusDeucesWild[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC4DeucesWithAce, 400},
    {CC4Deuces, 200},
    {CCWildRoyalFlush, 25},
    {CCFiveAces, 80},
    {CC53s4s5s, 40},
    {CC56sThruKings, 20},
    {CCStraightFlush, 9},
    {CC4OfAKind, 4},
    {CCFullHouse, 4},
    {CCFlush, 3},
    {CCStraight, 1},
    {CC3OfAKind, 1},
};

// Four of a kind is split into Aces, 2s to 4s, and 5s to Kings, which leaves no rank without a
// row.
constexpr PaytableRow PTBonusDrawPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 80},
    {CC42s3s4s, 40},
    {CC45sThruKings, 25},
    {CCFullHouse, 8},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCJacksOrBetter, 1},
};

// Belongs to the mode BonusFMH. It differs from PTBonusDrawPoker in two rows: the straight flush
// pays 55 instead of 50, and the full house 7 instead of 8.
constexpr PaytableRow PTBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 55},
    {CC4Aces, 80},
    {CC42s3s4s, 40},
    {CC45sThruKings, 25},
    {CCFullHouse, 7},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCJacksOrBetter, 1},
};

// One row pays 80 for four of a kind of any rank, so rank and fifth card don't matter here.
constexpr PaytableRow PTBonusPokerDeluxe[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4OfAKind, 80},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Four Deuces with the joker must precede CCFourDeuces, which would name the hand at 25. For five
// credits it pays 10000, well above the 2500 that five times 500 would give.
constexpr PaytableRow PTDeucesAndJokerPoker[] = {
    {CC4DeucesWithJoker, 500, 10000},
    {CCNaturalRoyalFlush, 250, 4000},
    {CCFourDeuces, 25},
    {CCWildRoyalFlush, 12},
    {CC5OfAKind, 9},
    {CCStraightFlush, 6},
    {CC4OfAKind, 3},
    {CCFullHouse, 3},
    {CCFlush, 3},
    {CCStraight, 2},
    {CC3OfAKind, 1},
};

// Four Deuces stand above the wild royal and five of a kind because they can pass for either: with
// a King they make a royal flush or five Kings. Lower down, the hand would pay 25 or 15 instead of
// 200.
constexpr PaytableRow PTDeucesWild[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC4Deuces, 200},
    {CCWildRoyalFlush, 25},
    {CC5OfAKind, 15},
    {CCStraightFlush, 9},
    {CC4OfAKind, 5},
    {CCFullHouse, 3},
    {CCFlush, 2},
    {CCStraight, 2},
    {CC3OfAKind, 1},
};

// Four Deuces with an Ace come before the plain four Deuces, 400 against 200. The wild royal
// stands below the five-of-a-kind rows, although it pays more than the 20 for 6s to Kings.
constexpr PaytableRow PTDeucesWildBonusPoker[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC4DeucesPlusAce, 400},
    {CC4Deuces, 200},
    {CC5Aces, 80},
    {CC53s4s5s, 40},
    {CC56sThruKings, 20},
    {CCWildRoyalFlush, 25},
    {CCStraightFlush, 9},
    {CC4OfAKind, 4},
    {CCFullHouse, 4},
    {CCFlush, 3},
    {CCStraight, 1},
    {CC3OfAKind, 1},
};

// Four of a kind pays twice what PTAcesAndFaces gives, 160, 80 and 50 against 80, 40 and 25, while
// two pair drops from 2 to 1.
constexpr PaytableRow PTDoubleAcesAndFaces[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 160},
    {CC4JsQsKs, 80},
    {CCFour2sThru10s, 50},
    {CCFullHouse, 9},
    {CCFlush, 7},
    {CCStraight, 5},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Built like PTBonusDeucesWild, with five Aces doubled to 160. Here too the four-Deuces rows come
// first, since such a hand could also count as five of a kind or a wild royal.
constexpr PaytableRow PTDoubleBonusDeucesWild[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC4DeucesWithAce, 400},
    {CCFourDeuces, 200},
    {CCWildRoyalFlush, 25},
    {CCFiveAces, 160},
    {CC53s4s5s, 50},
    {CC56sThruKings, 20},
    {CCStraightFlush, 12},
    {CC4OfAKind, 4},
    {CCFullHouse, 3},
    {CCFlush, 2},
    {CCStraight, 1},
    {CC3OfAKind, 1},
};

// Pays double the four-of-a-kind rows of PTBonusDrawPoker; two pair pays 1 instead of 2.
constexpr PaytableRow PTDoubleBonusDrawPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 160},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 5},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Belongs to DoubleBonusFMH. It matches PTDoubleBonusDrawPoker except for the full house at 10 and
// the flush at 7, which are 9 and 6 there.
constexpr PaytableRow PTDoubleBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 160},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 10},
    {CCFlush, 7},
    {CCStraight, 5},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// PTDeucesWild with four Deuces at 400 instead of 200, and four of a kind at 4 instead of 5.
constexpr PaytableRow PTDoubleDeucesWild[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC4Deuces, 400},
    {CCWildRoyalFlush, 25},
    {CC5OfAKind, 15},
    {CCStraightFlush, 9},
    {CC4OfAKind, 4},
    {CCFullHouse, 3},
    {CCFlush, 2},
    {CCStraight, 2},
    {CC3OfAKind, 1},
};

// The fifth card counts here. Four Aces with a Queen pay 400, with a 7 they fall through to
// CC4Aces at 160; swapping those two rows would make the 400 unreachable.
constexpr PaytableRow PTDoubleDoubleAcesAndFaces[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithJQK, 400},
    {CC4JQKWithJQKA, 160},
    {CC4Aces, 160},
    {CC4JsQsKs, 80},
    {CCFour2sThru10s, 50},
    {CCFullHouse, 9},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Belongs to DoubleDoubleFMH. Four Aces with a 3 pay 400, or 2000 for five credits, and with a 9
// they pay 160. Four 3s pay 160 with an Ace, 2 or 4 beside them and 80 otherwise.
constexpr PaytableRow PTDoubleDoubleBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithAny234, 400},
    {CC42s3s4sWithAce234, 160},
    {CC4Aces, 160},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Adds a row for 5s to Kings with an Ace, which has to precede the plain one: four 9s pay 80 with
// an Ace and 50 with a Queen.
constexpr PaytableRow PTDoubleDoubleBonusPokerPlus[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithAny234, 400},
    {CC4Aces, 160},
    {CC42s3s4sWithAce234, 160},
    {CC42s3s4s, 80},
    {CC45sThruKingsPlusAce, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// The same as PTDoubleDoubleBonusPoker but for the flush, which pays 5 instead of 6.
constexpr PaytableRow PTDoubleDoubleDrawPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithAny234, 400},
    {CC42s3s4sWithAce234, 160},
    {CC4Aces, 160},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Aces and the ranks Jack to King each have a row that asks for a high fifth card, above the row
// that takes any. Four Kings with a Queen pay 80, with a 7 they pay 40.
constexpr PaytableRow PTDoubleJackpotPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithKQJ, 160},
    {CC4Aces, 80},
    {CC4KQJWithAceKQJ, 80},
    {CC4KQJ, 40},
    {CC42sThru10s, 20},
    {CCFullHouse, 8},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCJacksOrBetter, 1},
};

// The natural royal comes first, then the one helped by a joker, and then the straight flush that
// both also are. Two pair can come up just without a joker, since a joker beside a pair makes
// three of a kind.
constexpr PaytableRow PTDoubleJokerPoker[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CCRoyalFlushWithJoker, 100},
    {CC5OfAKind, 50},
    {CCStraightFlush, 25},
    {CC4OfAKind, 9},
    {CCFullHouse, 5},
    {CCFlush, 4},
    {CCStraight, 3},
    {CC3OfAKind, 2},
    {CCTwoPair, 1},
};

// A full house pays 9, so 45 for five credits. A pair below Jacks matches no row, and HandDetector
// then reports no win and a pay of 0.
constexpr PaytableRow PTJacksOrBetter[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4OfAKind, 25},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCJacksOrBetter, 1},
};

// The sequential royal must precede the natural royal, which it also is: 20000 against 4000 for
// five credits. Two pair stands above the single high pair, as a hand with two Kings and two 5s
// fits both.
constexpr PaytableRow PTJokerPoker[] = {
    {CCSequentialRoyalFlush, 500, 20000},
    {CCNaturalRoyalFlush, 250, 4000},
    {CC5OfAKind, 200},
    {CCRoyalFlushWithJoker, 100},
    {CCStraightFlush, 50},
    {CC4OfAKind, 17},
    {CCFullHouse, 7},
    {CCFlush, 5},
    {CCStraight, 3},
    {CC3OfAKind, 2},
    {CCTwoPair, 1},
    {CCKingsOrBetter, 1},
};

// Unlike PTJokerPoker it has no sequential royal, and the lowest win is a pair of Aces, so a pair
// of Kings pays nothing.
constexpr PaytableRow PTJokerPokerAcesOrBetter[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC5OfAKind, 200},
    {CCRoyalFlushWithJoker, 100},
    {CCStraightFlush, 50},
    {CC4OfAKind, 20},
    {CCFullHouse, 8},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 2},
    {CCTwoPair, 1},
    {CCPairOfAces, 1},
};

// For one credit four Deuces beat the natural royal, 500 against 300. For five the royal leads
// again, 4000 against 2500, thanks to its second number.
constexpr PaytableRow PTLooseDeuces[] = {
    {CCNaturalRoyalFlush, 300, 4000},
    {CC4Deuces, 500},
    {CCWildRoyalFlush, 25},
    {CC5OfAKind, 15},
    {CCStraightFlush, 5},
    {CC4OfAKind, 4},
    {CCFullHouse, 3},
    {CCFlush, 2},
    {CCStraight, 2},
    {CC3OfAKind, 1},
};

// Four Aces carry the same two numbers as the royal flush, 250 and 4000. In return the lowest row
// asks for a pair of Aces, so Jacks, Queens and Kings pay nothing.
constexpr PaytableRow PTRoyalAcesBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 100},
    {CC4Aces, 250, 4000},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCPairOfAces, 1},
};

// Four Aces pay 400, which makes 2000 for five credits without a second number.
constexpr PaytableRow PTSuperAcesBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 60},
    {CC4Aces, 400},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 8},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Five of a kind with one Deuce means four natural cards of a rank, and pays 160. The row must
// stay above CC5OfAKind, which would give that hand 15.
constexpr PaytableRow PTSuperBonusDeucesWild[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC4DeucesWithAce, 400},
    {CCFourDeuces, 200},
    {CC5OfAKindWith1Deuce, 160},
    {CCWildRoyalFlush, 25},
    {CC5OfAKind, 15},
    {CCStraightFlush, 9},
    {CC4OfAKind, 4},
    {CCFullHouse, 3},
    {CCFlush, 2},
    {CCStraight, 2},
    {CC3OfAKind, 1},
};

// Four rows share out four of a kind: Aces, Jacks to Kings, 2s to 4s, and 5s to 10s. The last
// stops at 10 because the faces have their own row at 120.
constexpr PaytableRow PTSuperDoubleBonus[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 80},
    {CC4Aces, 160},
    {CC4JsQsKs, 120},
    {CC42s3s4s, 80},
    {CC45sThru10s, 50},
    {CCFullHouse, 9},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Four Aces have three rows: 400 with a 2, 3 or 4, 320 with a Jack, Queen or King, and 160 for
// what is left, a 5 to a 10. Four Kings pay 160 with a Queen, but with a 7 they fall to
// CC45sThruKings at 50.
constexpr PaytableRow PTSuperDoubleDoubleBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithAny234, 400},
    {CC4AcesWithAnyJQK, 320},
    {CC42s3s4sWithAce234, 160},
    {CC4JQKWithJQKA, 160},
    {CC4Aces, 160},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 8},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// A pair of Tens already wins here. Against PTJacksOrBetter, four of a kind, full house and flush
// pay less: 20, 6 and 5 instead of 25, 9 and 6.
constexpr PaytableRow PTTensOrBetter[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4OfAKind, 20},
    {CCFullHouse, 6},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 2},
    {CCTensOrBetter, 1},
};

// Four of a kind pays three times the rates of PTBonusPoker: 240, 120 and 75. The lowest winning
// pair is Kings.
constexpr PaytableRow PTTripleBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 240},
    {CC42s3s4s, 120},
    {CC45sThruKings, 75},
    {CCFullHouse, 9},
    {CCFlush, 7},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCKingsOrBetter, 1},
};

// Against PTTripleBonusPoker the straight flush doubles to 100, 5s to Kings drop from 75 to 50,
// and a pair of Jacks is enough to win.
constexpr PaytableRow PTTripleBonusPokerPlus[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 100},
    {CC4Aces, 240},
    {CC42s3s4s, 120},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Four Deuces pay three times the 200 of PTDeucesWild, while the wild royal, five of a kind and
// the straight flush pay less than there.
constexpr PaytableRow PTTripleDeucesWild[] = {
    {CCNaturalRoyalFlush, 250, 4000},
    {CC4Deuces, 600},
    {CCWildRoyalFlush, 20},
    {CC5OfAKind, 10},
    {CCStraightFlush, 8},
    {CC4OfAKind, 4},
    {CCFullHouse, 3},
    {CCFlush, 2},
    {CCStraight, 2},
    {CC3OfAKind, 1},
};

// Belongs to TribleDoubleFMH. Four Aces with a 2, 3 or 4 pay as much as the royal flush, 400 for
// one credit and 4000 for five.
constexpr PaytableRow PTTripleDoubleBonusPoker[] = {
    {CCRoyalFlush, 400, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithAny234, 400, 4000},
    {CC42s3s4sWithAce234, 400},
    {CC4Aces, 160},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 4},
    {CC3OfAKind, 2},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Four Aces with a 2, 3 or 4 reach 4000 for five credits as in PTTripleDoubleBonusPoker, but
// through 800 times five, so this row needs no second number.
constexpr PaytableRow PTTripleDoubleDrawPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4AcesWithAny234, 800},
    {CC42s3s4sWithAce234, 400},
    {CC4Aces, 160},
    {CC42s3s4s, 80},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 6},
    {CCStraight, 5},
    {CC3OfAKind, 2},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// Raises Aces to 400 and 2s to 4s to 160, while three of a kind pays 2 instead of the usual 3.
constexpr PaytableRow PTUltraBonusPoker[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 400},
    {CC42s3s4s, 160},
    {CC45sThruKings, 50},
    {CCFullHouse, 9},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 2},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

// PTTripleBonusPokerPlus with a straight flush of 50 instead of 100 and a full house of 7 instead
// of 9.
constexpr PaytableRow PTWhiteHotAces[] = {
    {CCRoyalFlush, 250, 4000},
    {CCStraightFlush, 50},
    {CC4Aces, 240},
    {CC42s3s4s, 120},
    {CC45sThruKings, 50},
    {CCFullHouse, 7},
    {CCFlush, 5},
    {CCStraight, 4},
    {CC3OfAKind, 3},
    {CCTwoPair, 1},
    {CCJacksOrBetter, 1},
};

using enum GameModeType;
using Adjust = AnalyticsHandlerAdjust;

// An entry joins a mode with its rows, the function that builds its deck, and the analytics
// constants for single-hand and multi-hand play. Rows and deck must fit together: a table with
// Deuce or joker rows needs a deck that deals those wild cards. Entries are found by mode, so
// their order is free.
constexpr GameDefinition GAMES[] = {
    {TwoWaysRoyal, PT2WaysRoyal, StandardDeck,
     Adjust::HANDS_PLAYED_2_WAYS_ROYAL, Adjust::MULTI_HANDS_PLAYED_2_WAYS_ROYAL},
    {AcesAndEights, PTAcesAndEights, StandardDeck,
     Adjust::HANDS_PLAYED_ACES_AND_EIGHTS, Adjust::MULTI_HANDS_PLAYED_ACES_AND_EIGHTS},
    {AcesAndFaces, PTAcesAndFaces, StandardDeck,
     Adjust::HANDS_PLAYED_ACES_AND_FACES, Adjust::MULTI_HANDS_PLAYED_ACES_AND_FACES},
    {AllAmerican, PTAllAmerican, StandardDeck,
     Adjust::HANDS_PLAYED_ALL_AMERICAN, Adjust::MULTI_HANDS_PLAYED_ALL_AMERICAN},
    {BlackJackBonusPoker, PTBlackJackBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_BLACK_JACK_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_BLACK_JACK_BONUS_POKER},
    {BonusDeucesWild, PTBonusDeucesWild, DeucesWildDeck,
     Adjust::HANDS_PLAYED_BONUS_DEUCES_WILD, Adjust::MULTI_HANDS_PLAYED_BONUS_DEUCES_WILD},
    {BonusDrawPoker, PTBonusDrawPoker, StandardDeck,
     Adjust::HANDS_PLAYED_BONUS_DRAW_POKER, Adjust::MULTI_HANDS_PLAYED_BONUS_DRAW_POKER},
    {BonusFMH, PTBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_BONUS_POKER},
    {BonusPokerDeluxe, PTBonusPokerDeluxe, StandardDeck,
     Adjust::HANDS_PLAYED_BONUS_POKER_DELUXE, Adjust::MULTI_HANDS_PLAYED_BONUS_POKER_DELUXE},
    {DeucesAndJokerPoker, PTDeucesAndJokerPoker, DeucesAndJokerDeck,
     Adjust::HANDS_PLAYED_DEUCES_AND_JOKER_POKER, Adjust::MULTI_HANDS_PLAYED_DEUCES_AND_JOKER_POKER},
    {DeucesWild, PTDeucesWild, DeucesWildDeck,
     Adjust::HANDS_PLAYED_DEUCES_WILD, Adjust::MULTI_HANDS_PLAYED_DEUCES_WILD},
    {DeucesWildBonusPoker, PTDeucesWildBonusPoker, DeucesWildDeck,
     Adjust::HANDS_PLAYED_DEUCES_WILD_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_DEUCES_WILD_BONUS_POKER},
    {DoubleAcesAndFaces, PTDoubleAcesAndFaces, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_ACES_AND_FACES, Adjust::MULTI_HANDS_PLAYED_DOUBLE_ACES_AND_FACES},
    {DoubleBonusDeucesWild, PTDoubleBonusDeucesWild, DeucesWildDeck,
     Adjust::HANDS_PLAYED_DOUBLE_BONUS_DEUCES_WILD, Adjust::MULTI_HANDS_PLAYED_DOUBLE_BONUS_DEUCES_WILD},
    {DoubleBonusDrawPoker, PTDoubleBonusDrawPoker, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_BONUS_DRAW_POKER, Adjust::MULTI_HANDS_PLAYED_DOUBLE_BONUS_DRAW_POKER},
    {DoubleBonusFMH, PTDoubleBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_DOUBLE_BONUS_POKER},
    {DoubleDeucesWild, PTDoubleDeucesWild, DeucesWildDeck,
     Adjust::HANDS_PLAYED_DOUBLE_DEUCES_WILD, Adjust::MULTI_HANDS_PLAYED_DOUBLE_DEUCES_WILD},
    {DoubleDoubleAcesAndFaces, PTDoubleDoubleAcesAndFaces, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_DOUBLE_ACES_AND_FACES, Adjust::MULTI_HANDS_PLAYED_DOUBLE_DOUBLE_ACES_AND_FACES},
    {DoubleDoubleFMH, PTDoubleDoubleBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_DOUBLE_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_DOUBLE_DOUBLE_BONUS_POKER},
    {DoubleDoubleBonusPokerPlus, PTDoubleDoubleBonusPokerPlus, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_DOUBLE_BONUS_POKER_PLUS, Adjust::MULTI_HANDS_PLAYED_DOUBLE_DOUBLE_BONUS_POKER_PLUS},
    {DoubleDoubleDrawPoker, PTDoubleDoubleDrawPoker, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_DOUBLE_DRAW_POKER, Adjust::MULTI_HANDS_PLAYED_DOUBLE_DOUBLE_DRAW_POKER},
    {DoubleJackpotPoker, PTDoubleJackpotPoker, StandardDeck,
     Adjust::HANDS_PLAYED_DOUBLE_JACKPOT_POKER, Adjust::MULTI_HANDS_PLAYED_DOUBLE_JACKPOT_POKER},
    {DoubleJokerPoker, PTDoubleJokerPoker, DoubleJokerDeck,
     Adjust::HANDS_PLAYED_DOUBLE_JOKER_POKER, Adjust::MULTI_HANDS_PLAYED_DOUBLE_JOKER_POKER},
    {JacksOrBetter, PTJacksOrBetter, StandardDeck,
     Adjust::HANDS_PLAYED_JACKS_OR_BETTER, Adjust::MULTI_HANDS_PLAYED_JACKS_OR_BETTER},
    {JokerPoker, PTJokerPoker, JokerDeck,
     Adjust::HANDS_PLAYED_JOKER_POKER, Adjust::MULTI_HANDS_PLAYED_JOKER_POKER},
    {JokerPokerAcesOrBetter, PTJokerPokerAcesOrBetter, JokerDeck,
     Adjust::HANDS_PLAYED_JOKER_POKER_ACES_OR_BETTER, Adjust::MULTI_HANDS_PLAYED_JOKER_POKER_ACES_OR_BETTER},
    {LooseDeuces, PTLooseDeuces, DeucesWildDeck,
     Adjust::HANDS_PLAYED_LOOSE_DEUCES, Adjust::MULTI_HANDS_PLAYED_LOOSE_DEUCES},
    {RoyalAcesBonusPoker, PTRoyalAcesBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_ROYAL_ACES_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_ROYAL_ACES_BONUS_POKER},
    {SuperAcesBonusPoker, PTSuperAcesBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_SUPER_ACES_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_SUPER_ACES_BONUS_POKER},
    {SuperBonusDeucesWild, PTSuperBonusDeucesWild, DeucesWildDeck,
     Adjust::HANDS_PLAYED_SUPER_BONUS_DEUCES_WILD, Adjust::MULTI_HANDS_PLAYED_SUPER_BONUS_DEUCES_WILD},
    {SuperDoubleBonus, PTSuperDoubleBonus, StandardDeck,
     Adjust::HANDS_PLAYED_SUPER_DOUBLE_BONUS, Adjust::MULTI_HANDS_PLAYED_SUPER_DOUBLE_BONUS},
    {SuperDoubleDoubleBonusPoker, PTSuperDoubleDoubleBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_SUPER_DOUBLE_DOUBLE_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_SUPER_DOUBLE_DOUBLE_BONUS_POKER},
    {TensOrBetter, PTTensOrBetter, StandardDeck,
     Adjust::HANDS_PLAYED_TENS_OR_BETTER, Adjust::MULTI_HANDS_PLAYED_TENS_OR_BETTER},
    {TribleBonusPoker, PTTripleBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_TRIPLE_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_TRIPLE_BONUS_POKER},
    {TribleBonusPokerPlus, PTTripleBonusPokerPlus, StandardDeck,
     Adjust::HANDS_PLAYED_TRIPLE_BONUS_POKER_PLUS, Adjust::MULTI_HANDS_PLAYED_TRIPLE_BONUS_POKER_PLUS},
    {TribleDeucesWild, PTTripleDeucesWild, DeucesWildDeck,
     Adjust::HANDS_PLAYED_TRIPLE_DEUCES_WILD, Adjust::MULTI_HANDS_PLAYED_TRIPLE_DEUCES_WILD},
    {TribleDoubleFMH, PTTripleDoubleBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_TRIPLE_DOUBLE_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_TRIPLE_DOUBLE_BONUS_POKER},
    {TribleDoubleDrawPoker, PTTripleDoubleDrawPoker, StandardDeck,
     Adjust::HANDS_PLAYED_TRIPLE_DOUBLE_DRAW_POKER, Adjust::MULTI_HANDS_PLAYED_TRIPLE_DOUBLE_DRAW_POKER},
    {UltraBonusPoker, PTUltraBonusPoker, StandardDeck,
     Adjust::HANDS_PLAYED_ULTRA_BONUS_POKER, Adjust::MULTI_HANDS_PLAYED_ULTRA_BONUS_POKER},
    {WhiteHotAces, PTWhiteHotAces, StandardDeck,
     Adjust::HANDS_PLAYED_WHITE_HOT_ACES, Adjust::MULTI_HANDS_PLAYED_WHITE_HOT_ACES},
};
// clang-format on

} // namespace

// The reference points into the constant table and stays good for the life of the process.
const GameDefinition& DefinitionOf(GameModeType mode)
{
    const GameDefinition* game = std::ranges::find(GAMES, mode, &GameDefinition::mode);
    if (game == std::end(GAMES))
        throw std::out_of_range("No such game mode");
    return *game;
}
