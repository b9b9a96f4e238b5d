#pragma once

#include <QString>

#include <functional>

// The short rolling log that a player's feedback mail attaches. Support switches it on for one player at a time.
class LogManager {
public:
    static constexpr auto PREF_KEY = "locallogs";

    struct Gate {
        bool isLoggedIn = false;
        bool useCustomLogs = false;
        int customLogType = 0;
    };
    // Answered by the backend session. Without one, nothing is stored.
    static inline std::function<Gate()> readGate;

    // `id` is the level: 1 for general messages, 2 for the tables' detailed traces.
    static void Log(const QString& log, int id);
    static QString GetLogs();
    static void DeleteLogs();
};

namespace NativeLogsTracker {

// From now on the engine log's warnings, errors and exceptions go to the local log too.
void Init();

} // namespace NativeLogsTracker
