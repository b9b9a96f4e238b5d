/*
 * Derives sorted, rank-only and grouped views of a five-card hand in `Prepare`, which must run
 * before the tests that read them.
 */
#include "engine/rules/HandViews.h"

#include <algorithm>

namespace {

using enum Card::Value;

// Swaps without a jump: for 9 and 4, `high` becomes 4 + 9 - 4 = 9 and `low` becomes 4.
inline void Order(int& low, int& high)
{
    const int smaller = low < high ? low : high;
    high += low - smaller;
    low = smaller;
}

// A sorting network: random hands would defeat the branch prediction of an ordinary sort.
inline void Sort(HandCodes& cards)
{
    auto& [a, b, c, d, e] = cards;
    Order(a, d), Order(b, e);
    Order(a, c), Order(b, d);
    Order(a, b), Order(c, e);
    Order(b, c), Order(d, e);
    Order(c, d);
}

} // namespace

void HandViews::Prepare(const HandCodes& hand)
{
    handRaw = orderedHand = hand;
    Sort(orderedHand);

    int wilds = 0;
    RankSet once = 0, twice = 0, thrice = 0, fourTimes = 0;
    for (int position = 0; position < HAND_SIZE; ++position) {
        const bool wild = hand[position] == Card::WILD_CODE;
        const int rank = hand[position] % Card::RANK_COUNT;
        // A wild card gives an empty bit, so it joins no rank group.
        const RankSet bit = RankSet{!wild} << rank;
        modHand[position] = wild ? Card::WILD_CODE : rank;
        wilds += wild;
        // Goes from four down to one so that a card moves its rank up one set at a time; the other
        // way round, a single card would fill all four.
        fourTimes |= thrice & bit;
        thrice |= twice & bit;
        twice |= once & bit;
        once |= bit;
    }
    Sort(modHand);

    currNumberOfWildCards = wilds;
    naturalRanks = once;
    // Each set lies within the one before, so the non-empty ones give the group size: K K K 5 5
    // fills three. Five wild cards give 0.
    largestGroup = (once != 0) + (twice != 0) + (thrice != 0) + (fourTimes != 0);
}

int HandViews::GetNumberOfCardsByValue(Card::Value value) const
{
    return static_cast<int>(std::ranges::count(modHand, static_cast<int>(value)));
}

bool HandViews::IsLowAceStraight() const
{
    return HasOnlyRanks(Ranks::From(Two, Five) | Ranks::Of(Ace)) && largestGroup <= 1;
}

bool HandViews::IsStraight() const
{
    // Five wild cards, which have no highest natural rank, end here.
    if (IsLowAceStraight())
        return true;
    // Wild cards must sort last for this index to find the highest natural. With 5, 6, 9 and two
    // wild cards the spread is 4, which leaves just enough gaps to fill.
    const int spread = modHand[HAND_SIZE - 1 - currNumberOfWildCards] - modHand[0];
    return spread < HAND_SIZE && largestGroup == 1;
}

bool HandViews::IsFlush() const
{
    // The codes of a suit are consecutive, so the lowest and the highest speak for those between.
    const auto naturals = OrderedHandNoDeuces();
    return naturals.empty() || naturals.front() / Card::RANK_COUNT == naturals.back() / Card::RANK_COUNT;
}

bool HandViews::IsRoyalFlush() const
{
    return HasOnlyRanks(Ranks::From(Ten, Ace)) && largestGroup <= 1 && IsFlush();
}

bool HandViews::ContainsBlackJack() const
{
    return std::ranges::any_of(handRaw, [](int code) {
        return code == Card{Card::Suit::Spade, Jack}.Code() || code == Card{Card::Suit::Club, Jack}.Code();
    });
}
