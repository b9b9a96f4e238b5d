/*
 * Holds the unlock records in memory, next to their JSON texts, and mirrors them in one preference
 * string. InitList loads them, adds records for tasks that have none, connects the tasks and
 * saves, in that order. After that each step a task reports goes through AddSteps, which updates
 * and saves the record. A completed one goes to the popup or to the waiting queue.
 */
#include "progression/avatars/UnlockableAvatarHandler.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DateTime.h"
#include "progression/avatars/NewUnlocks.h"
#include "progression/avatars/UnlockAvatarTasksHandler.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"

namespace {

using Handler = UnlockableAvatarHandler;

constexpr QChar SEPARATOR = u';';

// Also those whose id has no task: a later version of the game may have written them, and will want them back.
QList<UnlockableAvatarData> records;
// Each record's stored form. One deal takes many steps, and each should write out only the record that it changed.
QStringList storedForms;

bool HasRecord(int id)
{
    return std::ranges::find(records, id, &UnlockableAvatarData::id) != records.end();
}

// The two lists grow together, so an index means the same record in both. Code that changes a
// record must renew its text at that index before saving.
void Append(const UnlockableAvatarData& record)
{
    records.append(record);
    storedForms.append(record.ToJson());
}

void SaveUnlockableAvatarsList()
{
    Prefs::SetString(PlayerPrefKeys::UNLOCKABLE_AVATAR_LIST, storedForms.join(SEPARATOR));
}

void Load()
{
    records.clear();
    storedForms.clear();
    for (const QString& text : Prefs::GetString(PlayerPrefKeys::UNLOCKABLE_AVATAR_LIST).split(SEPARATOR)) {
        // Text that does not parse is skipped, and of two entries with one id the first wins.
        if (const auto record = UnlockableAvatarData::FromJson(text); record && !HasRecord(record->id))
            Append(*record);
    }
}

void CheckForNewUnlockables()
{
    for (const auto& [id, task] : UnlockAvatarTasksHandler::Tasks()) {
        if (HasRecord(id))
            continue;
        UnlockableAvatarData record{
            .id = id, .targetSteps = task.targetSteps, .timestamp = DateTime::MinValue().ToString()};
        // The target must be set before this call, which compares against it. A player with 300
        // gifts claimed and a target of 200 starts at 200 and is unlocked here.
        record.AddSteps(task.initialSteps);
        Append(record);
        // These unlocks are only queued, so building the list opens no popup. Those beyond the
        // queue's limit go unannounced but stay unlocked.
        if (record.isUnlocked)
            Handler::AddUnlockToShow(record);
    }
}

// Ends both halves of the chain: the task's hold on the game's events and the registry's hold on
// the task. If the second stayed, attaching again would count each step twice.
void ClearTaskListener(UnlockAvatarTask& task)
{
    task.RemoveListener();
    task.OnAddSteps.RemoveAllListeners();
}

void AddSteps(qsizetype index, UnlockAvatarTask& task, double steps)
{
    UnlockableAvatarData& record = records[index];
    record.AddSteps(steps);
    storedForms[index] = record.ToJson();
    SaveUnlockableAvatarsList();
    if (!record.isUnlocked)
        return;

    ClearTaskListener(task);
    // Nothing is shown over the open bonus wheel; the unlock waits in the queue.
    if (DailyBonusWheelOverlay::isOpen)
        Handler::AddUnlockToShow(record);
    else
        NewUnlocks::Show(record);
}

// Only the tasks of locked records listen.
void AttachTasks()
{
    for (qsizetype index = 0; index < records.size(); ++index) {
        UnlockAvatarTask* task = UnlockAvatarTasksHandler::GetTaskForId(records[index].id);
        if (!task)
            continue;
        // Clearing first makes it possible to call this repeatedly, and it also silences the tasks
        // of records that have become unlocked.
        ClearTaskListener(*task);
        if (!records[index].isUnlocked) {
            task->AddListener();
            // The index is captured, not a reference, which would dangle once the list is rebuilt.
            // It holds until the next InitList, which connects the tasks afresh.
            task->OnAddSteps.AddListener(NO_OWNER, [index, task](double steps) { AddSteps(index, *task, steps); });
        }
    }
}

void EnsureList()
{
    // An empty list is taken to mean that nothing has been loaded yet.
    if (records.isEmpty())
        Handler::InitList();
}

bool HasTask(const UnlockableAvatarData& record)
{
    return UnlockAvatarTasksHandler::GetTaskForId(record.id) != nullptr;
}

} // namespace

void UnlockableAvatarHandler::InitList()
{
    Load();
    CheckForNewUnlockables();
    AttachTasks();
    SaveUnlockableAvatarsList();
}

QList<UnlockableAvatarData> UnlockableAvatarHandler::UnlockableAvatarsList()
{
    EnsureList();
    QList<UnlockableAvatarData> listed;
    std::ranges::copy_if(records, std::back_inserter(listed), HasTask);
    return listed;
}

QList<int> UnlockableAvatarHandler::GetUnlockedIds()
{
    QList<int> ids;
    for (const UnlockableAvatarData& record : UnlockableAvatarsList()) {
        if (record.isUnlocked)
            ids.append(record.id);
    }
    return ids;
}

void UnlockableAvatarHandler::AddUnlockToShow(const UnlockableAvatarData& data)
{
    if (unlocksToShow.size() < maxUnlocksToShow)
        unlocksToShow.append(data);
}

void UnlockableAvatarHandler::DebugUnlockAll()
{
    EnsureList();
    for (qsizetype index = 0; index < records.size(); ++index) {
        if (HasTask(records[index])) {
            records[index].Unlock();
            storedForms[index] = records[index].ToJson();
        }
    }
    // Attaching after the unlocks leaves no task listening, so no later step can touch these
    // records.
    AttachTasks();
    SaveUnlockableAvatarsList();
}

void UnlockableAvatarHandler::DebugResetUnlocks()
{
    // The key must go before InitList, which would otherwise load the old records again. The new
    // ones start from the tasks' initial steps, which were read when the task table was built.
    Prefs::DeleteKey(PlayerPrefKeys::UNLOCKABLE_AVATAR_LIST);
    InitList();
    NewUnlocks::CheckForFurtherUnlock();
}
