/*
 * Answers yes or no questions about one prepared hand, which the rule constants take as their
 * tests. Each test only reads the `HandViews` it is given, so `Prepare` must have filled that
 * first. The tests overlap, so a yes does not rule out a better hand: 3 3 3 J J passes `TwoPair`
 * as well as `FullHouse`.
 */
#include "engine/rules/Patterns.h"

#include "platform/core/Log.h"

#include <bit>

using enum Card::Value;

bool Patterns::RoyalFlush(const HandViews& hand)
{
    return hand.IsRoyalFlush();
}

bool Patterns::NaturalRoyalFlush(const HandViews& hand)
{
    return hand.IsRoyalFlush() && hand.currNumberOfWildCards == 0;
}

bool Patterns::WildRoyalFlush(const HandViews& hand)
{
    return hand.IsRoyalFlush() && hand.currNumberOfWildCards > 0;
}

bool Patterns::LowRoyalFlush(const HandViews& hand)
{
    // The rank test turns away Ace to Five, whose Ace lies outside the set. Wild cards are not in
    // `naturalRanks`, so 3 4 5 6 of one suit with a wild card passes.
    return hand.HasOnlyRanks(Ranks::From(Two, Six)) && StraightFlush(hand);
}

bool Patterns::SequentialRoyalFlush(const HandViews& hand)
{
    return NaturalRoyalFlush(hand) && hand.handRaw == hand.orderedHand;
}

bool Patterns::StraightFlush(const HandViews& hand)
{
    return hand.IsFlush() && hand.IsStraight();
}

// Two to four wild cards always make something better.
bool Patterns::FullHouse(const HandViews& hand)
{
    const auto& [a, b, c, d, e] = hand.modHand;
    if (a != b)
        return false;
    switch (hand.currNumberOfWildCards) {
    // The three equal cards may sort first or last: 3 3 3 J J passes by `b == c`, and 3 3 J J J by
    // `c == d`.
    case 0:
        return d == e && (b == c || c == d);
    // The wild card sorts last, as `e`. So 3 3 J J with it passes, while 3 3 3 J fails, being four
    // of a kind.
    case 1:
        return c == d;
    default:
        return hand.currNumberOfWildCards == HAND_SIZE;
    }
}

bool Patterns::Flush(const HandViews& hand)
{
    return hand.IsFlush();
}

bool Patterns::Straight(const HandViews& hand)
{
    return hand.IsStraight();
}

// A single wild card is no help here: with a pair it makes three of a kind.
bool Patterns::TwoPair(const HandViews& hand)
{
    const auto& [a, b, c, d, e] = hand.modHand;
    return (a == b && (c == d || d == e)) || (b == c && d == e);
}

bool Patterns::FourWildsAndAce(const HandViews& hand)
{
    // The count is needed too, since four Aces and one wild card also leave the Ace as the only
    // natural rank.
    return hand.currNumberOfWildCards == 4 && hand.naturalRanks == Ranks::ACES;
}

bool Patterns::FiveWithOneWild(const HandViews& hand)
{
    return hand.currNumberOfWildCards == 1 && hand.LargestGroup() == 4;
}

bool Patterns::Unfinished(const HandViews&)
{
    Log::Warning("Not jet implemented");
    return false;
}

bool Patterns::HasGroup(const HandViews& hand, RankSet ranks, int least, int most)
{
    if (hand.LargestGroup() < least)
        return false;
    // Each turn clears the lowest bit, so the ranks are tried from the lowest up, and an empty set
    // gives false.
    for (RankSet left = ranks; left != 0; left &= left - 1) {
        const int count = hand.GetNumberOfCardsByValue(static_cast<Card::Value>(std::countr_zero(left)));
        if (count >= least && count <= most)
            return true;
    }
    return false;
}
