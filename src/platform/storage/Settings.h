#pragma once

#include <QString>

// Hosts, keys, tokens and addresses. felmarsh.conf, beside this file, documents each and is built in as the defaults;
// a file of that name in the profile overrides them.
class Settings {
public:
    // Throws std::out_of_range for a key that neither file has.
    static QString Get(const QString& key);
    static bool Has(const QString& key);
    // Overrides a setting for this run, as `--server` does for "server.url".
    static void Set(const QString& key, const QString& value);

    // Reads overrides from `path`, if it exists. Throws std::runtime_error with one line when it is unreadable.
    static void Load(const QString& path);
};
