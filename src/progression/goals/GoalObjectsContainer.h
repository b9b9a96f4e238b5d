#pragma once

#include <QString>

#include <optional>
#include <span>

enum class GoalDifficulty { Easy, Medium, Hard };
enum class GoalKind { BetX, WinX, PlayXHands, HitCardCombination };
enum class CardCombinationGoal { TwoPair, ThreeOfAKind, Straight, Flush, FullHouse };

// A goal that the player may be given.
struct GoalTemplate {
    // Games with wild cards pay nothing for two pair, so a player who replaces such a goal is spared them for good.
    static constexpr int TWO_PAIR_GROUP = 7;

    int Id;
    // No two active goals share a group.
    int groupId;
    GoalKind kind;
    GoalDifficulty difficulty;
    QString TrackingId;
    // With "#" for the target.
    QString descriptionText;
    QString icon;

    // The target of a goal that counts hands.
    double RequiredSteps = 0;
    CardCombinationGoal combination{};

    // A goal that counts coins aims at a share of the balance. Its least amount is else the starting balance.
    bool stepsAreCoins = false;
    int percentage = 0;
    std::optional<double> minAmount{};
};

namespace GoalObjectsContainer {

std::span<const GoalTemplate> AllGoals();

} // namespace GoalObjectsContainer

QString DifficultyName(GoalDifficulty difficulty);
