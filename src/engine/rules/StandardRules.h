/*
 * Binds the ordinary poker hands to their IDs, constants and tests. Wild cards count in these
 * tests, so the same rules can serve games with and without them. Several of the tests also accept
 * better hands.
 */
#pragma once

#include "engine/rules/CardCombination.h"
#include "engine/rules/Patterns.h"

/* Built without an ID, a constant or a test, unlike the rules below. */
inline constexpr CardCombination CCNone;

inline constexpr CardCombination CCRoyalFlush{"CCRoyalFlush", CardCombination::ROYAL_FLUSH, Patterns::RoyalFlush};
inline constexpr CardCombination CCStraightFlush{"CCStraightFlush", CardCombination::STRAIGHT_FLUSH,
                                                 Patterns::StraightFlush};
/* 5 5 5 3 and a wild card make 3 + 1 = 4 and pass. Five of a kind passes too. */
inline constexpr CardCombination CC4OfAKind{"CC4OfAKind", CardCombination::FOUR_OF_A_KIND, Patterns::OfAKind<4>};
inline constexpr CardCombination CCFullHouse{"CCFullHouse", CardCombination::FULL_HOUSE, Patterns::FullHouse};
inline constexpr CardCombination CCFlush{"CCFlush", CardCombination::FLUSH, Patterns::Flush};
inline constexpr CardCombination CCStraight{"CCStraight", CardCombination::STRAIGHT, Patterns::Straight};
inline constexpr CardCombination CC3OfAKind{"CC3OfAKind", CardCombination::THREE_OF_A_KIND, Patterns::OfAKind<3>};
inline constexpr CardCombination CCTwoPair{"CCTwoPair", CardCombination::TWO_PAIR, Patterns::TwoPair};
inline constexpr CardCombination CCTensOrBetter{"CCTensOrBetter", CardCombination::TENS_OR_BETTER,
                                                Patterns::PairFrom<Card::Value::Ten>};
inline constexpr CardCombination CCJacksOrBetter{"CCJacksOrBetter", CardCombination::JACKS_OR_BETTER,
                                                 Patterns::PairFrom<Card::Value::Jack>};
/* One wild card lowers the need to a single natural card, so a lone King or Ace is enough. */
inline constexpr CardCombination CCKingsOrBetter{"CCKingsOrBetter", CardCombination::KINGS_OR_BETTER,
                                                 Patterns::PairFrom<Card::Value::King>};
/* The range from Ace to Ace holds the Ace alone. */
inline constexpr CardCombination CCPairOfAces{"CCPairOfAces", CardCombination::PAIR_OF_ACES,
                                              Patterns::PairFrom<Card::Value::Ace>};
