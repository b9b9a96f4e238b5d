#pragma once

#include <QProcess>
#include <QTemporaryDir>

enum class DatabaseKind { Sqlite, Postgres };

// An empty database that ends with this object. PostgreSQL gets a whole cluster of its own, reached by a socket in its
// folder, so runs in parallel share nothing.
class TestDatabase {
public:
    explicit TestDatabase(DatabaseKind kind);
    ~TestDatabase();

    QString Location() const { return location; }

private:
    void StartCluster();

    QTemporaryDir folder;
    QProcess postgres;
    QString location;
};
