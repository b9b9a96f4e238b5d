/*
 * Shows a banner for each finished goal that has not been seen yet, whenever any goal makes
 * progress. The preference for hiding them is read at each event, so a change takes effect at the
 * next one.
 */
#include "progression/goals/UIGoalsComplete.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "progression/goals/GoalsContainer.h"

void GoalComplete::Show(Goal& goal)
{
    icon = goal.model.icon;
    titleText = goal.GetDescription();
    difficulty = static_cast<int>(goal.model.difficulty);
    // Set only when a banner takes the goal, so a goal without one stays unseen.
    goal.WasSeenFinished = true;
    SetActive(true);
    CallAfter(secondsShown, [this] { SetActive(false); });
}

void UIGoalsComplete::OnStart()
{
    Goal::OnAnyGoalProgressChanged.AddListener(this, &UIGoalsComplete::AnnounceFinishedGoals);
}

void UIGoalsComplete::AnnounceFinishedGoals()
{
    if (IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::HideGoalCompletion)))
        return;
    for (const GoalPtr& goal : GoalsContainer::FinishedUnseenGoals()) {
        const auto free = std::ranges::find(goalCompletes, false, &GoalComplete::ActiveSelf);
        if (free != goalCompletes.end())
            (*free)->Show(*goal);
    }
}
