/*
 * Holds the preferences in `values` and notes each touched key in `changed`, so that Commit passes
 * only those to PrefsFile. At the end of a frame EndFrame commits and then runs what WhenStored
 * has queued. This state is shared by the whole class and has no lock, so the calls belong on one
 * thread.
 */
#include "platform/storage/Prefs.h"

#include "platform/scene/GameLoop.h"
#include "platform/storage/PrefsFile.h"

#include <QCoreApplication>

namespace {

constexpr int RETRY_FRAMES = GameLoop::FRAMES_PER_SECOND;

PrefValues values;
QSet<QString> changed;
std::unique_ptr<PrefsFile> file;
std::vector<Action> waiting;
// Set while writes fail.
std::optional<qint64> retryFrame;

template <class Value>
Value Get(const QString& key, const Value& fallback)
{
    const auto found = values.constFind(key);
    const Value* value = found == values.cend() ? nullptr : std::get_if<Value>(&*found);
    return value ? *value : fallback;
}

void Set(const QString& key, const PrefValue& value)
{
    const auto found = values.constFind(key);
    // The comparison includes the type, so an integer 1 replaced by a float 1 is still written.
    if (found != values.cend() && *found == value)
        return;
    values.insert(key, value);
    changed.insert(key);
}

void EndFrame()
{
    if (retryFrame && GameLoop::FrameCount() < *retryFrame)
        return;
    if (!Prefs::Commit())
        return;
    // The list is emptied before the actions run, so one that calls WhenStored again queues for a
    // later frame and does not disturb this loop.
    for (const Action& action : std::exchange(waiting, {}))
        action();
}

} // namespace

int Prefs::GetInt(const QString& key, int fallback)
{
    return Get(key, fallback);
}

float Prefs::GetFloat(const QString& key, float fallback)
{
    return Get(key, fallback);
}

QString Prefs::GetString(const QString& key, const QString& fallback)
{
    return Get(key, fallback);
}

void Prefs::SetInt(const QString& key, int value)
{
    Set(key, value);
}

void Prefs::SetFloat(const QString& key, float value)
{
    Set(key, value);
}

void Prefs::SetString(const QString& key, const QString& value)
{
    Set(key, value);
}

bool Prefs::HasKey(const QString& key)
{
    return values.contains(key);
}

QStringList Prefs::Keys()
{
    QStringList keys = values.keys();
    keys.sort();
    return keys;
}

void Prefs::DeleteKey(const QString& key)
{
    // A key in `changed` but not in `values` tells PrefsFile to delete its row.
    if (values.remove(key))
        changed.insert(key);
}

void Prefs::DeleteAll()
{
    for (const QString& key : values.keys())
        DeleteKey(key);
}

void Prefs::WhenStored(Action action)
{
    waiting.push_back(std::move(action));
    GameLoop::OnFrameEnded.AddListener(&EndFrame);
}

void Prefs::Open(const QString& path)
{
    // The old file has to go first, since both would use the same connection name.
    Close();
    file = PrefsFile::Open(path, values);
    GameLoop::OnFrameEnded.AddListener(&EndFrame);
    // The database must be closed while Qt still runs.
    qRemovePostRoutine(Close);
    qAddPostRoutine(Close);
}

bool Prefs::Commit()
{
    try {
        if (file && !changed.isEmpty())
            file->Write(values, changed);
        changed.clear();
        // Waiting actions need a flush even when nothing changed now, because commits of earlier
        // frames may not have been forced to disk yet.
        if (file && !waiting.empty())
            file->Flush();
    } catch (const std::runtime_error& error) {
        // Only the first failure in a row is logged. Each one moves the next try by RETRY_FRAMES.
        if (!std::exchange(retryFrame, GameLoop::FrameCount() + RETRY_FRAMES))
            Log::Error(QString("Could not save the preferences, and will keep trying: ") + error.what());
        return false;
    }
    retryFrame.reset();
    return true;
}

void Prefs::Close()
{
    Commit();
    file.reset();
    values.clear();
    changed.clear();
    // Actions still waiting are dropped without being run.
    waiting.clear();
    retryFrame.reset();
}
