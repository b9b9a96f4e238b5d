#pragma once

#include <QString>

// The device's keychain: tokens and keys, in a file that only its owner can read and that no cloud save or log holds.
// A change is written at once. Without a file they are kept in memory.
class Secrets {
public:
    static QString Get(const QString& key); // empty when absent
    // False when the change could not be written. It then holds in memory, and goes to disk with the next one.
    static bool Set(const QString& key, const QString& value);
    static bool Delete(const QString& key);

    // A damaged file is set aside; an unreadable one throws std::runtime_error.
    static void Open(const QString& path);
    static void Close();
};
