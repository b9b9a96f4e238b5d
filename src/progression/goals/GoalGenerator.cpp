/*
 * Hands out goals by drawing at random from the templates whose group is free, as long as there is
 * a place and a token. A generation first refills the budget if the day has changed, then narrows
 * the templates by difficulty and by the last claimed goal, and gives each pick to
 * `GoalsContainer`. A reroll shares the draw but spends no token.
 */
#include "progression/goals/GoalGenerator.h"

#include "foundation/core/AppLifecycleEvents.h"
#include "foundation/helpers/ListExtension.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/GoalsContainer.h"

namespace {

// With more tokens left than this the goals are easy or medium; from then on, medium or hard.
constexpr int LATE_DAY_TOKENS = 4;

using Candidates = QList<const GoalTemplate*>;

void RemoveGroup(Candidates& candidates, int groupId)
{
    candidates.removeIf([=](const GoalTemplate* model) { return model->groupId == groupId; });
}

// The templates of the groups that are neither active nor retired.
Candidates FreeTemplates()
{
    Candidates candidates;
    for (const GoalTemplate& model : GoalObjectsContainer::AllGoals())
        candidates.append(&model);
    for (const GoalPtr& goal : GoalsContainer::ActiveGoals())
        RemoveGroup(candidates, goal->model.groupId);
    if (GoalGlobals::RemovedTwoPairGoal())
        RemoveGroup(candidates, GoalTemplate::TWO_PAIR_GROUP);
    return candidates;
}

// Yesterday's goals stay.
void RefillOnANewDay()
{
    if (!GoalGlobals::LiesADayBack(GoalGlobals::LastGeneratedTokens()))
        return;
    // Stored along with the refill, so that later calls on the same day leave the spent tokens
    // alone.
    GoalGlobals::SetLastGeneratedTokens(GoalGlobals::Today());
    GoalGlobals::RefillTokens();
    GoalGlobals::SetAdModuleIsActive(false);
}

int AvailableChallengesAmount()
{
    // Finished goals that still wait for their claim take up a place. With one unclaimed goal 3 -
    // 1 = 2 places are free: a single token limits that to 1, while the video card leaves 1
    // whatever the tokens.
    const int free = GoalGenerator::MaxGoalsAmount - static_cast<int>(GoalsContainer::UnclaimedGoals().size());
    return GoalGlobals::AdModuleIsActive() ? free - 1 : std::min(free, GoalGlobals::GoalTokens());
}

GoalPtr StartOneOf(const Candidates& candidates, int insertIndex)
{
    // Needs at least one candidate, which both callers check first.
    GoalPtr goal = Goal::Instantiate(*ListExtension::RandomElement(candidates));
    if (GoalsContainer::IsFull())
        GoalsContainer::RemoveFinishedGoal(1);
    GoalsContainer::AddGoal(goal, insertIndex);
    goal->Report("started");
    return goal;
}

void GenerateIf(bool backInGame)
{
    if (backInGame)
        GoalGenerator::TryGenerateGoals(0);
}

} // namespace

void GoalGenerator::GameStarted()
{
    static bool started = false;
    if (std::exchange(started, true))
        return;
    GoalGlobals::DailyBudget();
    AppLifecycleEvents::AddOnApplicationFocusListener(&GenerateIf);
    AppLifecycleEvents::AddOnApplicationPauseListener([](bool paused) { GenerateIf(!paused); });
}

QList<GoalPtr> GoalGenerator::TryGenerateGoals(int insertIndex)
{
    RefillOnANewDay();

    Candidates candidates = FreeTemplates();
    // Read after the refill and once per call, so the goals of one call share the same bar. A
    // usual day starts at 6 + 2 = 8, which bars hard goals; at 2 + 2 = 4 easy ones are barred
    // instead.
    const bool early = GoalGlobals::GoalTokens() + GoalGlobals::WatchAdsTokens() > LATE_DAY_TOKENS;
    const GoalDifficulty barred = early ? GoalDifficulty::Hard : GoalDifficulty::Easy;
    candidates.removeIf([=](const GoalTemplate* model) { return model->difficulty == barred; });
    // The claimed goal is forgotten here even if no place is free, so its group is passed over
    // just once.
    if (const GoalPtr claimed = std::exchange(LastClaimedGoal, {}))
        RemoveGroup(candidates, claimed->model.groupId);

    QList<GoalPtr> added;
    for (int wanted = AvailableChallengesAmount(); wanted > 0; --wanted) {
        // The tokens are checked again because the amount is not capped by them while the video
        // card is active.
        if (candidates.isEmpty() || GoalGlobals::GoalTokens() < 1)
            return added;
        added.append(StartOneOf(candidates, insertIndex));
        RemoveGroup(candidates, added.last()->model.groupId);
        GoalGlobals::SetGoalTokens(GoalGlobals::GoalTokens() - 1);
    }
    if (!added.isEmpty())
        GoalsContainer::SaveGoals(true);
    return added;
}

GoalPtr GoalGenerator::RerollGoal(GoalPtr oldGoal, int insertIndex)
{
    // Taken while the old goal is still active, which keeps its own group out of the draw.
    Candidates candidates = FreeTemplates();
    candidates.removeIf([&](const GoalTemplate* model) { return model->difficulty != oldGoal->model.difficulty; });
    if (candidates.isEmpty())
        return oldGoal;

    // Set only now that a replacement is certain; otherwise a failed reroll would retire the group
    // too.
    if (oldGoal->IsTwoPairGoal())
        GoalGlobals::SetRemovedTwoPairGoal(true);
    GoalsContainer::RemoveGoal(oldGoal);
    GoalGlobals::SetLastRerollGoal(GoalGlobals::Today());
    return StartOneOf(candidates, insertIndex);
}

Routine GoalsNewDayCheck::WatchTheDate()
{
    const DateTime lastDayCheck = GoalGlobals::Today();
    for (;;) {
        // A repeated call on the same day refills nothing, since `RefillOnANewDay` goes by the
        // stored day.
        co_await RealSeconds(1);
        if (lastDayCheck < GoalGlobals::Today())
            GoalGenerator::TryGenerateGoals(0);
    }
}
