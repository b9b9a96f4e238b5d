#pragma once

#include "server/storage/StorageError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace server {

// A statement that both SQLite and PostgreSQL understand. Only a constant makes one, so input cannot become SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

class Row {
public:
    Row(const QStringList& columns, const QVariantList& values) : columns(columns), values(values) {}

    // NULL reads as "" and 0.
    QString Text(const char* column) const { return Value(column).toString(); }
    qint64 Int(const char* column) const { return Value(column).toLongLong(); }
    bool Flag(const char* column) const { return Int(column) != 0; }

private:
    const QVariant& Value(const char* column) const;

    QStringList columns;
    QVariantList values;
};

// What a commit to a SQLite file outlives. PostgreSQL has its own setting.
enum class Durability { Crash, PowerLoss };

// Whether a SQLite file that is not there is made.
enum class Creation { Allowed, Refused };

// One connection, for use by the thread that opened it. Every failure throws a `StorageError`.
class Database {
public:
    // `location` is a SQLite file, created with its folder when missing unless that is refused, or a postgresql://
    // address.
    explicit Database(const QString& location, Durability durability = Durability::Crash,
                      Creation creation = Creation::Allowed);

    static bool IsPostgres(const QString& location);

    // Runs `work` on one snapshot of the data.
    void Read(const std::function<void()>& work);
    // Runs `work` atomically: if it throws, nothing has changed.
    void Write(const std::function<void()>& work);

    // Named locks, held to the end of the `Write`. SQLite has one writer at a time and needs none.
    void Lock(const QString& name);
    void LockShared(const QString& name);

    bool HasTable(const QString& name) const;

    // Returns the number of rows changed.
    template <typename... Values>
    int Run(Sql sql, const Values&... values)
    {
        return Change(sql, {Bound(values)...});
    }

    template <typename... Values>
    std::vector<Row> All(Sql sql, const Values&... values)
    {
        return Select(sql, {Bound(values)...});
    }

    template <typename... Values>
    std::optional<Row> First(Sql sql, const Values&... values)
    {
        const std::vector<Row> rows = All(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(rows.front());
    }

    // For a query that always has a row.
    template <typename... Values>
    Row One(Sql sql, const Values&... values)
    {
        if (const std::optional<Row> row = First(sql, values...))
            return *row;
        throw StorageError(std::string("No row for: ") + sql.text);
    }

    // Runs statements separated by ";" that take no values.
    void RunScript(Sql script);

private:
    // Qt keeps connections in a registry, which must be told last.
    struct Registration {
        Registration();
        ~Registration();
        Q_DISABLE_COPY_MOVE(Registration)
        QString name;
    };

    // Qt would bind a null string as NULL, and a bool in a way that only one of the databases takes for a number.
    static QVariant Bound(const QString& text) { return text.isNull() ? QString("") : text; }
    static QVariant Bound(qint64 number) { return number; }

    void OpenSqlite(const QString& file, Durability durability, Creation creation);
    void OpenPostgres(const QString& address);
    void Open();
    void RunPlain(const QString& statement);
    void Transact(const char* begin, const std::function<void()>& work);
    QSqlQuery& Execute(Sql sql, const QVariantList& values);
    int Change(Sql sql, const QVariantList& values);
    std::vector<Row> Select(Sql sql, const QVariantList& values);

    const bool isPostgres;
    QString logToFlush; // SQLite's write-ahead log, when each commit must outlive a power loss.
    Registration registration;
    QSqlDatabase connection;
    std::unordered_map<const char*, QSqlQuery> prepared;
};

} // namespace server
