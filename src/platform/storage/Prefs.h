#pragma once

#include "platform/core/Callback.h"

#include <QStringList>

// The preference store: integers, floats and texts by key. Reads and writes touch only memory. Once a file is open,
// the changes of each frame are committed together at its end, so a kill leaves the state of a whole frame.
class Prefs {
public:
    // A key that is absent, or holds another type, gives the fallback.
    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});

    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);

    static bool HasKey(const QString& key);
    static QStringList Keys(); // sorted
    static void DeleteKey(const QString& key);
    static void DeleteAll();

    // Runs `action` at the end of a frame, once all that was changed until then is safely on disk.
    static void WhenStored(Action action);

    // Replaces what is in memory by the file's contents. A damaged file is set aside; one that cannot be opened at
    // all throws std::runtime_error.
    static void Open(const QString& path);
    // The end of each frame calls this. After a failed write the changes stay pending and are tried again.
    static bool Commit();
    // Commits, and leaves an empty store without a file.
    static void Close();
};
