#pragma once

#include "engine/cards/Card.h"

#include <span>

// A set of natural ranks, one bit for each, with the Two lowest.
using RankSet = unsigned;

namespace Ranks {

template <class... Values>
constexpr RankSet Of(Values... values)
{
    return ((1u << static_cast<int>(values)) | ...);
}

constexpr RankSet From(Card::Value lowest, Card::Value highest)
{
    return 2 * Of(highest) - Of(lowest);
}

} // namespace Ranks

// A hand prepared for the rules, and the pattern tests that they share. Every view holds a wild card as
// `Card::WILD_CODE`, and "NoDeuces" means without jokers too. In the tests a wild card is whichever card is missing.
struct HandViews {
    HandCodes handRaw{};     // the codes, by position
    HandCodes orderedHand{}; // the codes, ascending
    HandCodes modHand{};     // the ranks, ascending
    RankSet naturalRanks = 0;
    int currNumberOfWildCards = 0;

    void Prepare(const HandCodes& hand);

    std::span<const int> OrderedHandNoDeuces() const
    {
        return std::span(orderedHand).first(HAND_SIZE - currNumberOfWildCards);
    }

    // Natural cards only.
    int GetNumberOfCardsByValue(Card::Value value) const;
    // The number of natural cards of the most frequent rank.
    int LargestGroup() const { return largestGroup; }
    bool HasOnlyRanks(RankSet ranks) const { return (naturalRanks & ~ranks) == 0; }

    bool IsStraight() const;
    bool IsFlush() const;
    bool IsRoyalFlush() const;
    // The Jack of spades or of clubs.
    bool ContainsBlackJack() const;

private:
    bool IsLowAceStraight() const;

    int largestGroup = 0;
};
