/*
 * Puts a started game's progress into a wanted state directly, without playing for it: goals,
 * avatar unlocks and the live event are set through their own classes.
 */
#include "backend/session/PlayFabHandler.h"
#include "drive/Command.h"
#include "drive/Rig.h"
#include "progression/avatars/UnlockableAvatarHandler.h"
#include "progression/goals/GoalsContainer.h"

namespace {

const Command FINISH_GOALS("finish-goals", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    // Checked first because first() requires a count no larger than the list. With 3 active goals,
    // 3 finishes them all and 4 fails.
    if (line.Number(0) > static_cast<double>(GoalsContainer::ActiveGoals().size()))
        throw JourneyFailure("there are not so many goals");
    for (const GoalPtr& goal : GoalsContainer::ActiveGoals().first(static_cast<qsizetype>(line.Number(0))))
        goal->SetStepsCompleted(goal->RequiredSteps);
});

// Queues the first avatar of the list, so that list must not be empty.
const Command QUEUE_UNLOCK("queue-unlock", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    UnlockableAvatarHandler::AddUnlockToShow(UnlockableAvatarHandler::UnlockableAvatarsList().first());
});

const Command LIVE_EVENT("live-event", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    PlayFabHandler::eventID = static_cast<int>(line.Number(0));
});

} // namespace
