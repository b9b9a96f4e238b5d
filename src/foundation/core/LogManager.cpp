/*
 * Keeps the rolling log as one text in the preferences, rewritten whole for each entry, and feeds
 * it the engine's messages at level 1.
 */
#include "foundation/core/LogManager.h"

#include "platform/core/Event.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"

namespace {

constexpr int MAX_LINES = 10;
constexpr int LINES_DROPPED = 3;

void TrackEngineMessage(const QString& message, LogType type)
{
    if (type == LogType::Info)
        return;
    const QString name = type == LogType::Warning ? "Warning" : type == LogType::Error ? "Error" : "Exception";
    // The engine log has no stack traces; the marker stays for those who read these logs by it.
    LogManager::Log("Error Log (" + name + ") = " + message + " --- STACKTRACE = ", 1);
}

} // namespace

void LogManager::Log(const QString& log, int id)
{
    const Gate gate = readGate ? readGate() : Gate();
    // Before login the level alone decides, and the default gate's 0 lets neither level 1 nor
    // level 2 through.
    if ((gate.isLoggedIn && !gate.useCustomLogs) || gate.customLogType < id)
        return;

    QString text = GetLogs();
    const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
    // Eleven lines are cut to the newest eight, and the new entry makes nine; ten are left alone
    // and become eleven. A message with line breaks counts as several.
    if (lines.size() > MAX_LINES)
        text = lines.sliced(LINES_DROPPED).join('\n') + '\n';
    text +=
        QString("%1: %2 // GC.GetTotalMemory = %3MB\n")
            .arg(DeviceClock::Now().ToString("MM/dd HH:mm:ss"), log, QString::number(Device::HeapBytes() / 1'000'000));
    Prefs::SetString(PREF_KEY, text);
}

QString LogManager::GetLogs()
{
    return Prefs::GetString(PREF_KEY);
}

void LogManager::DeleteLogs()
{
    Prefs::SetString(PREF_KEY, "");
}

void NativeLogsTracker::Init()
{
    Log::OnMessage().AddListener(&TrackEngineMessage);
}
