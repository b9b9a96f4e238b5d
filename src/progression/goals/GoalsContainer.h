#pragma once

#include "progression/goals/Goal.h"

// The active goals, in the order of their cards. A goal that leaves the list counts nothing any more.
class GoalsContainer {
public:
    // Once it has been started and saved.
    static inline GoalEvent OnGoalAdded;

    // Loads the stored goals, fills the free places, and from then on keeps both up to date. A second call reloads.
    static void GameStarted();

    static const QList<GoalPtr>& ActiveGoals() { return actualActiveGoals; }
    // Each a new list, in the order of the cards.
    static QList<GoalPtr> ActiveUnfinishedGoals();
    static QList<GoalPtr> ClaimableGoals();
    static QList<GoalPtr> ClaimedGoals();
    static QList<GoalPtr> UnclaimedGoals();
    static QList<GoalPtr> UnseenGoals();
    // Finished, and not announced yet.
    static QList<GoalPtr> FinishedUnseenGoals();
    static bool HasProgressToShow();
    static bool IsFull();

    static void AddGoal(const GoalPtr& goal, int insertIndex);
    // These three leave the saving to the caller.
    static void RemoveGoal(GoalPtr goal);
    static int RemoveFinishedGoal(int amountToRemove);
    static void DeleteAllGoals();
    static void SaveGoals(bool force);

private:
    static void Reload();

    static inline QList<GoalPtr> actualActiveGoals;
};
