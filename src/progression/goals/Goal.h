#pragma once

#include "foundation/text/NumberExtensions.h"
#include "platform/core/Event.h"
#include "progression/goals/GoalObjectsContainer.h"

class Goal;
// Shared, since a card may go on showing a goal that has left the active list.
using GoalPtr = std::shared_ptr<Goal>;
using GoalEvent = Event<GoalPtr>;

// One entry of the stored list.
struct StoredGoal {
    const GoalTemplate* model;
    double stepsCompleted;
    double requiredSteps;
    bool wasClaimed;
    bool wasSeen;
    bool wasSeenFinished;
    double reward;

    // Missing fields read 0. Nothing for a field that is no number, or an id that names no template.
    static std::optional<StoredGoal> Parse(const QString& entry);
};

// A daily goal. It counts the tables' events from when the player has seen it until it reaches its target.
class Goal : public QObject, public std::enable_shared_from_this<Goal> {
public:
    static inline GoalEvent OnAnyGoalProgressChanged;
    static inline GoalEvent OnAnyGoalCompleted;
    static inline GoalEvent OnAnyGoalClaimed;
    // With the steps, which may lie beyond the target.
    Event<double> ProgressChanged;

    static GoalPtr Instantiate(const GoalTemplate& model);
    // It listens at once.
    static GoalPtr Deserialize(const StoredGoal& stored);
    QString Serialize() const;

    static QString FormatCoinsToString(double coins) { return ShortNumberConverter::CoinsToCash(coins); }
    static bool CanReroll();

    const GoalTemplate& model;
    double RequiredSteps;
    // Where the card's animation begins: the steps when a table was last entered, or the card last caught up.
    double OldStepsCompleted = 0;
    bool HasProgressToShow = false;
    bool WasSeen = false;
    // A banner has announced it.
    bool WasSeenFinished = false;
    bool WasClaimed = false;

    // Held to the target, unlike `Progress`, which can exceed 1.
    double StepsCompleted() const;
    void SetStepsCompleted(double steps);
    float Progress() const { return ShareOfTarget(stepsCompleted); }
    float OldProgress() const { return ShareOfTarget(OldStepsCompleted); }
    bool IsFinished() const { return RequiredSteps <= StepsCompleted(); }
    bool IsClaimable() const { return IsFinished() && !WasClaimed; }
    bool IsTwoPairGoal() const { return model.groupId == GoalTemplate::TWO_PAIR_GROUP; }
    double CoinReward() const;

    QString GetDescription() const;
    // As dollars or as a count.
    QString FormatSteps(double steps) const;

    // Fixes the reward, and a target in coins, by the balance of this moment. Once, for a new goal.
    virtual void OnStarted();
    void Initialize();
    // Ends its listening to the tables and to scene changes.
    void Detach();
    // The caller pays.
    void Claim();
    // Tells analytics that it has "started" or "finished".
    void Report(const QString& stage) const;

protected:
    explicit Goal(const GoalTemplate& model) : model(model), RequiredSteps(model.RequiredSteps) {}

    virtual void OnInitialize() = 0;
    virtual void RemoveListeners() = 0;
    // For the kinds: something has happened at a table that is worth that many steps, or none.
    void Count(double steps);

private:
    float ShareOfTarget(double steps) const;
    void SceneChanged(const QString& scene);

    double stepsCompleted = 0;
    double reward = 0;
};
