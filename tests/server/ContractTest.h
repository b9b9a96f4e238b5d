#pragma once

#include "server/Server.h"
#include "server/support/TestDatabase.h"
#include "server/support/TestPlayer.h"

#include <gmock/gmock.h>

#include <atomic>

// Let GoogleTest show Qt's values in its messages.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QJsonValue& value, std::ostream* out);
void PrintTo(const QJsonObject& object, std::ostream* out);

// Matches a JSON object that has these members, whatever else it has.
testing::Matcher<QJsonObject> Holds(const QJsonObject& members);

// A sandbox server on an empty database, with a clock that moves only when told to.
class ContractTest : public testing::TestWithParam<DatabaseKind> {
protected:
    static constexpr qint64 START = 1804420800000; // Sunday 2027-03-07T12:00:00Z

    TestPlayer LoggedIn(const QString& device);
    // Splits `command` like a shell, expects it to work, and returns what it printed.
    QString Admin(const QString& command);
    bool TryAdmin(const QString& command, QString* answer = nullptr);
    bool TryAdmin(const QStringList& words, QString* answer = nullptr);
    // Every row of every table.
    QString Dump() const;

    std::atomic<qint64> now = START;
    const TestDatabase database{GetParam()};
    const server::ServiceOptions options{database.Location(), [this] { return now.load(); }, true};
    const server::Server server{options, {.threads = 4}};
};

#define ON_BOTH_DATABASES(Suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        Server, Suite, testing::Values(DatabaseKind::Sqlite, DatabaseKind::Postgres),                                  \
        [](const auto& test) { return test.param == DatabaseKind::Sqlite ? "Sqlite" : "Postgres"; })
