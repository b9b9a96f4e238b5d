/*
 * Holds the fixed table of goals that can be given out. `Row` joins what a group has in common,
 * from `GROUPS`, with the difficulty and amount of a single goal. The table is built at the first
 * call of `AllGoals` and then stays in place, so the generator can keep pointers into it while it
 * filters.
 */
#include "progression/goals/GoalObjectsContainer.h"

#include <array>

namespace {

using enum CardCombinationGoal;
using enum GoalDifficulty;
using enum GoalKind;

// In the order of their group ids.
enum Group { Bets, Wins, Hands, Trips, Straights, Flushes, FullHouses, TwoPairs };
// The group id of two pair is also used outside this table, to retire the group. A group inserted
// before it would shift the number, and this stops the build.
static_assert(TwoPairs == GoalTemplate::TWO_PAIR_GROUP);

struct GroupFacts {
    GoalKind kind;
    // Of the picture, and in analytics.
    const char* name;
    const char* description;
    // When left out it is the zero enumerator, `TwoPair`, so bets, wins and hands carry that value
    // too. It means something only together with `kind`.
    CardCombinationGoal combination{};
};

// Indexed by `Group`, so both must keep the same order.
constexpr GroupFacts GROUPS[] = {
    {BetX, "bet", "Bet a total of #"},
    {WinX, "win", "Win a total of #"},
    {PlayXHands, "playHands", "Play # hands"},
    {HitCardCombination, "threeOfAKind", "Win # hands with 3 of a Kind", ThreeOfAKind},
    {HitCardCombination, "straight", "Win # hands with a Straight", Straight},
    {HitCardCombination, "flush", "Win # hands with a Flush", Flush},
    {HitCardCombination, "fullHouse", "Win # hands with a Full House", FullHouse},
    {HitCardCombination, "twoPair", "Win # hands with Two Pair", TwoPair},
};

// `amount` is a number of hands, or a percentage of the balance.
GoalTemplate Row(int id, Group group, GoalDifficulty difficulty, int amount, std::optional<double> minAmount = {})
{
    const GroupFacts& facts = GROUPS[group];
    const bool coins = facts.kind == BetX || facts.kind == WinX;
    // Row 1 becomes "bet_5" with the picture "goals/bet", 5 percent and a target of 0, since
    // `CoinGoal` sets the target at the start. Row 7 becomes "playHands_25" with a target of 25
    // and 0 percent.
    return {.Id = id,
            .groupId = group,
            .kind = facts.kind,
            .difficulty = difficulty,
            .TrackingId = QString("%1_%2").arg(facts.name).arg(amount),
            .descriptionText = facts.description,
            .icon = QString("goals/") + facts.name,
            .RequiredSteps = coins ? 0.0 : amount,
            .combination = facts.combination,
            .stepsAreCoins = coins,
            .percentage = coins ? amount : 0,
            .minAmount = minAmount};
}

} // namespace

// Each of the eight groups has one goal per difficulty, so a reroll finds one candidate in each
// free group. With three goals active and two pair retired as well, that leaves 8 - 3 - 1 = 4 to
// draw from.
std::span<const GoalTemplate> GoalObjectsContainer::AllGoals()
{
    // Saved games hold the ids: never change or reuse one.
    // clang-format off
    static const std::array templates{
        Row( 1, Bets,       Easy,  5, 500), Row( 2, Bets,       Medium, 15, 1500), Row( 3, Bets,       Hard,  30, 3000),
        Row( 4, Wins,       Easy,  5),      Row( 5, Wins,       Medium, 15),       Row( 6, Wins,       Hard,  30),
        Row( 7, Hands,      Easy, 25),      Row( 8, Hands,      Medium, 75),       Row( 9, Hands,      Hard, 200),
        Row(10, Trips,      Easy,  3),      Row(11, Trips,      Medium,  8),       Row(12, Trips,      Hard,  20),
        Row(13, Straights,  Easy,  2),      Row(14, Straights,  Medium,  3),       Row(15, Straights,  Hard,   5),
        Row(16, Flushes,    Easy,  2),      Row(17, Flushes,    Medium,  3),       Row(18, Flushes,    Hard,   5),
        Row(19, FullHouses, Easy,  2),      Row(20, FullHouses, Medium,  3),       Row(21, FullHouses, Hard,   5),
        Row(22, TwoPairs,   Easy,  5),      Row(23, TwoPairs,   Medium, 12),       Row(24, TwoPairs,   Hard,  30),
    };
    // clang-format on
    return templates;
}

QString DifficultyName(GoalDifficulty difficulty)
{
    // Indexed by the enumerator, in the order of `GoalDifficulty`.
    constexpr const char* NAMES[] = {"Easy", "Medium", "Hard"};
    return NAMES[static_cast<int>(difficulty)];
}
