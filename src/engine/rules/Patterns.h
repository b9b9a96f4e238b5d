#pragma once

#include "engine/rules/HandViews.h"

// The groups of ranks that paytables pay apart.
namespace Ranks {

using enum Card::Value;

inline constexpr RankSet ALL = From(Two, Ace);
inline constexpr RankSet ACES = Of(Ace);
inline constexpr RankSet JACKS = Of(Jack);
inline constexpr RankSet EIGHTS = Of(Eight);
inline constexpr RankSet SEVENS = Of(Seven);
inline constexpr RankSet FACES = From(Jack, King);
inline constexpr RankSet TWO_TO_FOUR = From(Two, Four);
inline constexpr RankSet TWO_TO_TEN = From(Two, Ten);
inline constexpr RankSet THREE_TO_FIVE = From(Three, Five);
inline constexpr RankSet FIVE_TO_TEN = From(Five, Ten);
inline constexpr RankSet FIVE_TO_KING = From(Five, King);
inline constexpr RankSet SIX_TO_KING = From(Six, King);

} // namespace Ranks

// The tests that the rules are made of.
namespace Patterns {

bool RoyalFlush(const HandViews& hand);
bool NaturalRoyalFlush(const HandViews& hand);
bool WildRoyalFlush(const HandViews& hand);
// Two to Six of one suit.
bool LowRoyalFlush(const HandViews& hand);
// Natural cards that lie Ten to Ace from the left.
bool SequentialRoyalFlush(const HandViews& hand);
bool StraightFlush(const HandViews& hand);
bool FullHouse(const HandViews& hand);
bool Flush(const HandViews& hand);
bool Straight(const HandViews& hand);
bool TwoPair(const HandViews& hand);
bool FourWildsAndAce(const HandViews& hand);
bool FiveWithOneWild(const HandViews& hand);
bool Unfinished(const HandViews& hand);

// Whether one of `ranks` is held from `least` to `most` times, not counting wild cards.
bool HasGroup(const HandViews& hand, RankSet ranks, int least, int most);

// With as many wild cards as the group has cards the hand is worth more, and is left to a better row.
template <int size>
bool OfAKind(const HandViews& hand)
{
    return hand.LargestGroup() + hand.currNumberOfWildCards >= size && hand.currNumberOfWildCards < size;
}

template <Card::Value lowest>
bool PairFrom(const HandViews& hand)
{
    return HasGroup(hand, Ranks::From(lowest, Card::Value::Ace), 2 - hand.currNumberOfWildCards, HAND_SIZE);
}

// Four natural cards always cover the middle of the sorted hand.
template <RankSet ranks>
bool Quad(const HandViews& hand)
{
    return hand.LargestGroup() == 4 && (Ranks::Of(hand.modHand[2]) & ranks);
}

template <RankSet ranks, RankSet kickers>
bool QuadWithKicker(const HandViews& hand)
{
    return Quad<ranks>(hand) && (hand.naturalRanks & ~Ranks::Of(hand.modHand[2]) & kickers);
}

template <RankSet ranks>
bool QuadWithBlackJack(const HandViews& hand)
{
    return Quad<ranks>(hand) && hand.ContainsBlackJack();
}

template <RankSet ranks>
bool ExactlyFourWithWilds(const HandViews& hand)
{
    const int needed = 4 - hand.currNumberOfWildCards;
    return HasGroup(hand, ranks, needed, needed);
}

template <RankSet ranks>
bool AtLeastFourWithWilds(const HandViews& hand)
{
    return HasGroup(hand, ranks, 4 - hand.currNumberOfWildCards, HAND_SIZE);
}

template <RankSet ranks>
bool TripsWithAce(const HandViews& hand)
{
    return HasGroup(hand, ranks, 3, 3) && (hand.naturalRanks & Ranks::ACES);
}

template <RankSet ranks>
bool FiveOf(const HandViews& hand)
{
    return hand.LargestGroup() + hand.currNumberOfWildCards == HAND_SIZE && hand.HasOnlyRanks(ranks);
}

template <int least, int most>
bool WildCards(const HandViews& hand)
{
    return hand.currNumberOfWildCards >= least && hand.currNumberOfWildCards <= most;
}

} // namespace Patterns
