#pragma once

#include "foundation/core/PersistentSingleton.h"
#include "progression/goals/Goal.h"

// Decides which goals the player gets, and when.
class GoalGenerator {
public:
    static constexpr int MaxGoalsAmount = 3;
    // The next generation passes over its group.
    static inline GoalPtr LastClaimedGoal;

    // Settles the daily budget, and from now on generates whenever the player comes back to the game.
    static void GameStarted();

    // Refills the tokens on a new day, fills the free places as far as they go, and returns the new goals.
    static QList<GoalPtr> TryGenerateGoals(int insertIndex);
    // Swaps a goal for one as hard from another group, which uses up the day's reroll: the caller checks that it is
    // free. When there is no such goal, nothing changes and the old one is returned.
    static GoalPtr RerollGoal(GoalPtr oldGoal, int insertIndex);
};

// Brings the new day's goals to a game that runs past midnight. The first lobby makes it, when the goals are loaded.
class GoalsNewDayCheck : public PersistentSingleton<GoalsNewDayCheck> {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override { StartRoutine(WatchTheDate()); }

private:
    Routine WatchTheDate();
};
