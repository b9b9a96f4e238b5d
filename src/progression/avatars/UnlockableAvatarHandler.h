#pragma once

#include "progression/avatars/UnlockableAvatarData.h"

#include <QList>

// The registry of the unlock records: it stores them, lets the tasks advance them, and has new unlocks announced.
class UnlockableAvatarHandler {
public:
    static constexpr int maxUnlocksToShow = 3;
    // Unlocks that wait for the popup, oldest first.
    static inline QList<UnlockableAvatarData> unlocksToShow;

    // Builds the records anew from the preferences. No task counts before this, or before the first read below.
    static void InitList();

    // One record for each task, in their stored order.
    static QList<UnlockableAvatarData> UnlockableAvatarsList();
    static QList<int> GetUnlockedIds();
    static qsizetype AllCount() { return UnlockableAvatarsList().size(); }
    static qsizetype UnlockedCount() { return GetUnlockedIds().size(); }
    static bool IsUnlocked(int id) { return GetUnlockedIds().contains(id); }

    // Does nothing when the queue is full.
    static void AddUnlockToShow(const UnlockableAvatarData& data);

    static void DebugUnlockAll();
    static void DebugResetUnlocks();
};
