#pragma once

#include "progression/avatars/UnlockAvatarTask.h"

#include <map>

// The task of each unlockable avatar.
class UnlockAvatarTasksHandler {
public:
    // Answered by the live events, the tournaments and the jackpot.
    static inline std::function<QString(int eventID)> eventName = [](int) { return QString(); };
    static inline Event<> OnTournamentEntered;
    static inline std::function<void(Action)> afterJackpotDialog = [](const Action& step) { step(); };

    // By avatar id. It is built at first use, which is when the tasks read the lifetime statistics.
    static std::map<int, UnlockAvatarTask>& Tasks();
    // Null for an id that has no task.
    static UnlockAvatarTask* GetTaskForId(int id);
};
