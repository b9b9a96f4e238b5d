#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>

#include <memory>
#include <variant>

using PrefValue = std::variant<int, float, QString>;
using PrefValues = QHash<QString, PrefValue>;

// The SQLite file behind Prefs. Every failure throws std::runtime_error.
class PrefsFile {
public:
    // Fills `values` from the file, or from a new one if it is missing or had to be set aside.
    static std::unique_ptr<PrefsFile> Open(const QString& path, PrefValues& values);

    explicit PrefsFile(const QString& path);
    ~PrefsFile();
    Q_DISABLE_COPY(PrefsFile)

    // Stores or deletes all of `keys`, or none. What is written survives a kill.
    void Write(const PrefValues& values, const QSet<QString>& keys);
    // Makes it survive a power cut too, which takes too long to do on every frame.
    void Flush();

private:
    PrefValues Read();
    QSqlQuery Run(const QString& statement, const QVariantList& arguments = {});

    QSqlDatabase database;
};
