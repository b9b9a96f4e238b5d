/*
 * Runs SQL on one Qt connection, to SQLite or PostgreSQL, behind the same calls. Queries with
 * values pass through `Select` or `Change` to `Execute`, which prepares a statement once and keeps
 * it; scripts and transaction commands go through `RunPlain`. `Read` and `Write` wrap the caller's
 * work in `Transact`. A driver error becomes an exception in `Fail`, and inside a transaction that
 * exception brings the rollback.
 */
#include "server/storage/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QUrl>
#include <QUrlQuery>

#include <atomic>
#include <mutex>

#include <unistd.h>

namespace server {
namespace {

constexpr auto SQLITE_CORRUPT = "11";
constexpr auto SQLITE_NOT_A_DATABASE = "26";

// SQLite makes a second writer sleep and try again. Queueing this process's writers here is far quicker.
std::mutex sqliteWriter;

[[noreturn]] void Fail(const QSqlError& error)
{
    // Only the first line: the rest can quote the statement with a player's data in it.
    const std::string reason = error.text().section('\n', 0, 0).toStdString();
    // PostgreSQL reports five-character codes, so these two can only match SQLite's.
    if (error.nativeErrorCode() == SQLITE_CORRUPT || error.nativeErrorCode() == SQLITE_NOT_A_DATABASE)
        throw DamagedDatabase(reason);
    throw StorageError(reason);
}

// All that "PRAGMA synchronous = FULL" would add, but after the next writer has been let in, so that writers wait for
// the disk together rather than in turn.
void FlushToDisk(const QString& log)
{
    QFile file(log);
    // Reading rights are enough: `fdatasync` flushes the file's data, whichever handle wrote it.
    if (!file.open(QIODevice::ReadOnly) || fdatasync(file.handle()) != 0)
        throw StorageError("The database's log could not be flushed to disk.");
}

} // namespace

const QVariant& Row::Value(const char* column) const
{
    const qsizetype index = columns.indexOf(QLatin1String(column));
    if (index < 0)
        throw StorageError(std::string("No such column: ") + column);
    return values[index];
}

// The counter is atomic because threads may open databases at the same time. Qt replaces a
// connection whose name is used again, so a repeated name would take another object's connection
// away.
Database::Registration::Registration()
{
    static std::atomic<qint64> count;
    name = QString("server-%1").arg(++count);
}

// Members go in reverse order of declaration: the prepared queries, the connection, then this. Qt
// wants no query or copy of the connection left when a name is removed, so `registration` must
// stay declared before both.
Database::Registration::~Registration()
{
    QSqlDatabase::removeDatabase(name);
}

bool Database::IsPostgres(const QString& location)
{
    return location.startsWith("postgresql://") || location.startsWith("postgres://");
}

Database::Database(const QString& location, Durability durability, Creation creation)
    : isPostgres(IsPostgres(location)),
      connection(QSqlDatabase::addDatabase(isPostgres ? "QPSQL" : "QSQLITE", registration.name))
{
    if (isPostgres)
        OpenPostgres(location);
    else
        OpenSqlite(location, durability, creation);
}

void Database::OpenSqlite(const QString& file, Durability durability, Creation creation)
{
    if (creation == Creation::Allowed) {
        // Made here so that only its owner can read the players' data; SQLite gives its side files the same rights.
        QDir().mkpath(QFileInfo(file).absolutePath());
        // `NewOnly` fails on a file that exists, which leaves its contents and rights alone, so
        // the result is not looked at.
        QFile(file).open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
        connection.setDatabaseName(file);
        connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
    } else {
        // Opened only if it is there, also when it goes after someone looked.
        const QUrl url = QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath());
        // "mode=rw" makes SQLite refuse a missing file instead of making it, and is only
        // understood with the URI option below. The encoding keeps a "?" or "#" in a path from
        // ending it early.
        connection.setDatabaseName(url.toString(QUrl::FullyEncoded) + "?mode=rw");
        connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000;QSQLITE_OPEN_URI");
    }
    Open();
    // With a write-ahead log, NORMAL does not sync at each commit. A commit outlives a crash of
    // the process, but a power loss only with the flush in `Write`.
    RunPlain("PRAGMA synchronous = NORMAL");
    RunPlain("PRAGMA journal_mode = WAL");
    // SQLite names its log after the database file. The file must exist by now, as
    // `canonicalFilePath` is empty for a missing one.
    if (durability == Durability::PowerLoss)
        logToFlush = QFileInfo(file).canonicalFilePath() + "-wal";
}

void Database::OpenPostgres(const QString& address)
{
    const QUrl url(address);
    connection.setHostName(url.host());
    connection.setPort(url.port());
    connection.setUserName(url.userName());
    connection.setPassword(url.password());
    connection.setDatabaseName(url.path().mid(1));

    // "?sslmode=require&connect_timeout=5" becomes "sslmode=require;connect_timeout=5", the form
    // Qt takes.
    QStringList options;
    for (const auto& [name, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        options << name + '=' + value;
    connection.setConnectOptions(options.join(';'));
    Open();
    RunPlain("SET client_min_messages = warning");
}

void Database::Open()
{
    if (!connection.open())
        Fail(connection.lastError());
}

void Database::Read(const std::function<void()>& work)
{
    Transact(isPostgres ? "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY" : "BEGIN", work);
}

void Database::Write(const std::function<void()>& work)
{
    // Each statement sees what was committed before it began, so work that has waited in `Lock`
    // then reads what the previous holder wrote.
    if (isPostgres)
        return Transact("BEGIN ISOLATION LEVEL READ COMMITTED", work);
    {
        // Held only to the end of this block, so the flush below does not keep the next writer
        // waiting. The mutex is not recursive, so `work` must not call `Write` again.
        const std::scoped_lock turn(sqliteWriter);
        // IMMEDIATE takes the write lock at the start. A plain BEGIN would take it at the first
        // change, which can fail if another process has written since the first read.
        Transact("BEGIN IMMEDIATE", work);
    }
    if (!logToFlush.isEmpty())
        FlushToDisk(logToFlush);
}

void Database::Transact(const char* begin, const std::function<void()>& work)
{
    RunPlain(begin);
    try {
        work();
        RunPlain("COMMIT");
    } catch (...) {
        // Run directly, not through `RunPlain`, whose own exception would replace the one being
        // passed on. A failed COMMIT ends up here too.
        QSqlQuery(connection).exec("ROLLBACK");
        throw;
    }
}

void Database::Lock(const QString& name)
{
    // The name is hashed to the number PostgreSQL locks on. Two names with the same hash would
    // only wait for each other.
    if (isPostgres)
        All("SELECT pg_advisory_xact_lock(hashtextextended(?, 0))", name);
}

void Database::LockShared(const QString& name)
{
    if (isPostgres)
        All("SELECT pg_advisory_xact_lock_shared(hashtextextended(?, 0))", name);
}

bool Database::HasTable(const QString& name) const
{
    return connection.tables().contains(name);
}

void Database::RunScript(Sql script)
{
    // The split knows no SQL, so a ";" inside a text or comment would cut a statement in two.
    // Trimming keeps the line break after the last ";" from becoming a statement.
    for (const QString& statement : QString(script.text).trimmed().split(';', Qt::SkipEmptyParts))
        RunPlain(statement);
}

void Database::RunPlain(const QString& statement)
{
    QSqlQuery query(connection);
    if (!query.exec(statement))
        Fail(query.lastError());
}

QSqlQuery& Database::Execute(Sql sql, const QVariantList& values)
{
    // The key is the address of the literal, not its text. The same words written in two places
    // may be prepared twice, which costs only time.
    auto found = prepared.find(sql.text);
    if (found == prepared.end()) {
        QSqlQuery fresh(connection);
        // `Select` reads rows once, from first to last, so for SQLite Qt need not cache them.
        fresh.setForwardOnly(!isPostgres);
        if (!fresh.prepare(sql.text))
            Fail(fresh.lastError());
        // Stored only after `prepare` succeeds, so a failed statement is tried afresh next time.
        // Adding more entries does not move this one, so the returned reference stays valid.
        found = prepared.emplace(sql.text, std::move(fresh)).first;
    }

    QSqlQuery& query = found->second;
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values[i]);
    if (!query.exec())
        Fail(query.lastError());
    return query;
}

int Database::Change(Sql sql, const QVariantList& values)
{
    QSqlQuery& query = Execute(sql, values);
    const int changed = query.numRowsAffected();
    // Frees the statement for its next use. The count is read first, as a finished query no longer
    // has one.
    query.finish();
    return changed;
}

std::vector<Row> Database::Select(Sql sql, const QVariantList& values)
{
    QSqlQuery& query = Execute(sql, values);
    const QSqlRecord header = query.record();
    QStringList columns;
    for (int i = 0; i < header.count(); ++i)
        columns << header.fieldName(i);

    std::vector<Row> rows;
    while (query.next()) {
        QVariantList cells(columns.size());
        for (int i = 0; i < cells.size(); ++i)
            cells[i] = query.value(i);
        rows.emplace_back(columns, cells);
    }
    // `next` returns false both at the end and on an error. Without this check a result that broke
    // off would pass for a complete one.
    if (query.lastError().isValid())
        Fail(query.lastError());
    // An unfinished SELECT would keep SQLite's read open. The rows are copies, so they outlive it.
    query.finish();
    return rows;
}

} // namespace server
