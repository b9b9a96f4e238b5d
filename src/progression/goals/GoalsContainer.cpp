/*
 * Owns the list of active goals and keeps it in step with the store. Loading detaches the old
 * goals, rebuilds the list from the preferences and lets the generator fill the free places; it
 * runs at the start and again after each cloud load. Claims and scene changes lead to a save.
 * Goals enter through `AddGoal`, which starts them, and are detached as they leave.
 */
#include "progression/goals/GoalsContainer.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/scene/Stage.h"
#include "progression/goals/GoalGenerator.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/UIGoalsPopup.h"

namespace {

template <class Test>
QList<GoalPtr> GoalsWhere(Test test)
{
    QList<GoalPtr> goals;
    // The goals themselves are shared, but the list is a copy, so a caller may remove goals from
    // the active list while going through it.
    std::ranges::copy_if(GoalsContainer::ActiveGoals(), std::back_inserter(goals), test);
    return goals;
}

void Save()
{
    GoalsContainer::SaveGoals(false);
}

void RemoveClaimed(const GoalPtr& goal)
{
    GoalsContainer::RemoveGoal(goal);
    Save();
}

} // namespace

void GoalsContainer::GameStarted()
{
    // Comes first because it settles the daily budget, which the generation in `Reload` may need
    // for its refill.
    GoalGenerator::GameStarted();
    Reload();
    Goal::OnAnyGoalClaimed.AddListener(&RemoveClaimed);
    PlayFabHandler::OnLoadedCloudIntoLocal.AddListener(&Reload);
    Stage::OnSceneChanged.AddListener(&Save);
}

void GoalsContainer::Reload()
{
    // The old goals must be detached, or they would go on counting beside their rebuilt copies.
    DeleteAllGoals();
    actualActiveGoals = GoalGlobals::ActiveGoals();
    GoalGenerator::TryGenerateGoals(0);
}

QList<GoalPtr> GoalsContainer::ActiveUnfinishedGoals()
{
    return GoalsWhere([](const GoalPtr& goal) { return !goal->IsFinished(); });
}

QList<GoalPtr> GoalsContainer::ClaimableGoals()
{
    return GoalsWhere(&Goal::IsClaimable);
}

QList<GoalPtr> GoalsContainer::ClaimedGoals()
{
    return GoalsWhere([](const GoalPtr& goal) { return goal->WasClaimed; });
}

QList<GoalPtr> GoalsContainer::UnclaimedGoals()
{
    return GoalsWhere([](const GoalPtr& goal) { return !goal->WasClaimed; });
}

QList<GoalPtr> GoalsContainer::UnseenGoals()
{
    return GoalsWhere([](const GoalPtr& goal) { return !goal->WasSeen; });
}

QList<GoalPtr> GoalsContainer::FinishedUnseenGoals()
{
    return GoalsWhere([](const GoalPtr& goal) { return goal->IsFinished() && !goal->WasSeenFinished; });
}

bool GoalsContainer::HasProgressToShow()
{
    return std::ranges::any_of(actualActiveGoals, &Goal::HasProgressToShow);
}

bool GoalsContainer::IsFull()
{
    // Claimed goals count here as long as they are in the list, unlike in the generator's count of
    // free places.
    return actualActiveGoals.size() >= GoalGenerator::MaxGoalsAmount;
}

void GoalsContainer::AddGoal(const GoalPtr& goal, int insertIndex)
{
    // An index past the end appends: with two goals in the list, 5 becomes 2. A negative one
    // inserts at the front.
    actualActiveGoals.insert(std::clamp<qsizetype>(insertIndex, 0, actualActiveGoals.size()), goal);
    // A coin goal gets its target here, before `Initialize` makes it ready to count.
    goal->OnStarted();
    goal->Initialize();
    if (UIGoalsPopup::IsOpen)
        goal->WasSeen = true;
    // Saved after the steps above, so the stored entry reflects the started goal and its seen
    // mark.
    Save();
    OnGoalAdded.Invoke(goal);
}

// Taken by value: a reference to an element of the list would be lost with the `erase`. A goal
// that is not in the list is ignored.
void GoalsContainer::RemoveGoal(GoalPtr goal)
{
    // By id, since a card may hold the goal as it was before a cloud load rebuilt the list.
    const auto sameId = [&](const GoalPtr& active) { return active->model.Id == goal->model.Id; };
    if (const auto found = std::ranges::find_if(actualActiveGoals, sameId); found != actualActiveGoals.end()) {
        (*found)->Detach();
        actualActiveGoals.erase(found);
    }
}

int GoalsContainer::RemoveFinishedGoal(int amountToRemove)
{
    // Takes the first ones in card order, and fewer when not as many are finished, hence the
    // returned count.
    const QList<GoalPtr> finished = GoalsWhere(&Goal::IsFinished).mid(0, amountToRemove);
    std::ranges::for_each(finished, &RemoveGoal);
    return static_cast<int>(finished.size());
}

void GoalsContainer::DeleteAllGoals()
{
    // The list is emptied before the first goal is detached, so whatever runs during `Detach`
    // finds no active goals.
    for (const GoalPtr& goal : std::exchange(actualActiveGoals, {}))
        goal->Detach();
}

void GoalsContainer::SaveGoals(bool force)
{
    QStringList entries;
    std::ranges::transform(actualActiveGoals, std::back_inserter(entries), &Goal::Serialize);
    // The separator must match the one that `GoalGlobals` splits at when it reads the goals back.
    GoalGlobals::SaveActiveGoals(entries.join(';'), force);
}
