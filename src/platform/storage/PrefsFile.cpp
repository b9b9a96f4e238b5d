/*
 * Keeps the preferences in an SQLite table with one row per key. Open reads the whole table into
 * memory once; afterwards Write applies the changed keys in one transaction and Flush forces the
 * commits to disk. Run passes every SQL error to Fail, which tells a damaged file from other
 * trouble, and only damage makes Open start over with a new file.
 */
#include "platform/storage/PrefsFile.h"

#include "platform/storage/SetAside.h"

#include <QSqlError>
#include <QSqlQuery>

#include <stdexcept>

namespace {

constexpr auto CONNECTION = "preferences";
constexpr int SQLITE_CORRUPT = 11;
constexpr int SQLITE_NOTADB = 26;

struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

[[noreturn]] void Fail(const QSqlDatabase& database, const QSqlError& error)
{
    const std::string line = ("Cannot use " + database.databaseName() + ": " + error.text()).toStdString();
    // SQLite puts the primary code in the low byte of an extended one: 267 & 0xff gives 11, which
    // is SQLITE_CORRUPT.
    const int primaryCode = error.nativeErrorCode().toInt() & 0xff;
    if (primaryCode == SQLITE_CORRUPT || primaryCode == SQLITE_NOTADB)
        throw Damaged(line);
    throw std::runtime_error(line);
}

QVariant ToColumn(const PrefValue& value)
{
    if (const int* integer = std::get_if<int>(&value))
        return *integer;
    // A double holds every float exactly, so the value comes back unchanged from FromColumn.
    if (const float* real = std::get_if<float>(&value))
        return static_cast<double>(*real);
    // A null QString would be stored as NULL, which is no text.
    const auto& text = std::get<QString>(value);
    return text.isNull() ? QString("") : text;
}

PrefValue FromColumn(const QVariant& column)
{
    switch (column.typeId()) {
    case QMetaType::LongLong:
        return column.toInt();
    case QMetaType::Double:
        return column.toFloat();
    default:
        return column.toString();
    }
}

} // namespace

std::unique_ptr<PrefsFile> PrefsFile::Open(const QString& path, PrefValues& values)
{
    const auto open = [&] {
        auto file = std::make_unique<PrefsFile>(path);
        values = file->Read();
        return file;
    };
    try {
        return open();
    } catch (const Damaged&) {
        // The failed PrefsFile is already destroyed here, so the connection is closed before the
        // file moves. The log goes along, as it belongs to the old database. A second failure goes
        // to the caller.
        SetAside(path, {"-wal"});
        return open();
    }
}

PrefsFile::PrefsFile(const QString& path) : database(QSqlDatabase::addDatabase("QSQLITE", CONNECTION))
{
    database.setDatabaseName(path);
}

PrefsFile::~PrefsFile()
{
    // The handle must be released first, because Qt expects no user of a connection when it is
    // removed.
    database = {};
    QSqlDatabase::removeDatabase(CONNECTION);
}

PrefValues PrefsFile::Read()
{
    if (!database.open())
        Fail(database, database.lastError());
    // With the file to itself SQLite needs no shared-memory file, and so can read it on a full disk.
    Run("PRAGMA locking_mode = EXCLUSIVE");
    // Must follow the locking mode: SQLite does without shared memory only if the lock is
    // exclusive before the log is first used.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    if (QSqlQuery check = Run("PRAGMA quick_check"); !check.next() || check.value(0) != "ok")
        throw Damaged((database.databaseName() + " is damaged").toStdString());
    // The value column has no type, so each value keeps its own.
    Run("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    PrefValues values;
    QSqlQuery rows = Run("SELECT key, value FROM prefs");
    while (rows.next())
        values.insert(rows.value(0).toString(), FromColumn(rows.value(1)));
    // next() also returns false on an error, so without this check a broken read would pass for a
    // shorter table.
    if (rows.lastError().isValid())
        Fail(database, rows.lastError());
    return values;
}

void PrefsFile::Write(const PrefValues& values, const QSet<QString>& keys)
{
    // Stands outside the try, as there is nothing to roll back if it fails.
    Run("BEGIN");
    try {
        for (const QString& key : keys) {
            if (values.contains(key))
                Run("REPLACE INTO prefs VALUES (?, ?)", {key, ToColumn(values[key])});
            else
                Run("DELETE FROM prefs WHERE key = ?", {key});
        }
        Run("COMMIT");
    } catch (const std::runtime_error&) {
        database.rollback();
        // The caller learns of the failure and keeps its set of changed keys for another try.
        throw;
    }
}

void PrefsFile::Flush()
{
    // With `synchronous` at NORMAL a commit to the log is not synced by itself. The checkpoint
    // syncs the log and copies it into the database.
    Run("PRAGMA wal_checkpoint");
}

QSqlQuery PrefsFile::Run(const QString& statement, const QVariantList& arguments)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        Fail(database, query.lastError());
    // Arguments fill the question marks in order.
    for (const QVariant& argument : arguments)
        query.addBindValue(argument);
    if (!query.exec())
        Fail(database, query.lastError());
    return query;
}
