/*
 * Gives the server tests their common tools: readable Qt values in failure messages, players that
 * are logged in, operator commands and a dump of the database. Commands and dumps open the
 * database themselves instead of asking the running server, so they show what is really stored.
 */
#include "ContractTest.h"

#include "server/Admin.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QUrl>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << bytes.toStdString();
}

void PrintTo(const QJsonValue& value, std::ostream* out)
{
    // A JSON document needs an array or object at the top, so the value is wrapped in an array and
    // the brackets are cut off: 5 becomes [5] and then 5 again.
    PrintTo(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1), out);
}

void PrintTo(const QJsonObject& object, std::ostream* out)
{
    PrintTo(QJsonValue(object), out);
}

testing::Matcher<QJsonObject> Holds(const QJsonObject& members)
{
    // Copies the wanted members, because the matcher outlives this call.
    const auto sameKeys = [members](const QJsonObject& object) {
        QJsonObject picked;
        for (const QString& key : members.keys())
            picked[key] = object[key];
        return picked;
    };
    return testing::ResultOf(sameKeys, testing::Eq(members));
}

TestPlayer ContractTest::LoggedIn(const QString& device)
{
    TestPlayer player(server.Url(), device);
    EXPECT_EQ(player.LogIn().Error(), "");
    return player;
}

QString ContractTest::Admin(const QString& command)
{
    QString answer;
    EXPECT_TRUE(TryAdmin(command, &answer)) << qPrintable(command + ": " + answer);
    return answer;
}

bool ContractTest::TryAdmin(const QString& command, QString* answer)
{
    return TryAdmin(QProcess::splitCommand(command), answer);
}

bool ContractTest::TryAdmin(const QStringList& words, QString* answer)
{
    QString unread;
    // The command always needs a stream, so output that nobody asked for goes to a throwaway
    // string.
    QTextStream out(answer ? answer : &unread);
    return server::RunAdmin(database.Location(), words, options.clock, out);
}

QString ContractTest::Dump() const
{
    // The server's own access takes only constant statements, so this opens a connection of its own.
    const auto forget = qScopeGuard([] { QSqlDatabase::removeDatabase("dump"); });
    const bool sqlite = GetParam() == DatabaseKind::Sqlite;
    QSqlDatabase connection = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", "dump");
    connection.setDatabaseName(sqlite ? database.Location() : "postgres");
    connection.setConnectOptions(QUrl(database.Location()).query().replace('&', ';'));
    EXPECT_TRUE(connection.open());

    QStringList rows;
    for (const QString& table : connection.tables()) {
        for (QSqlQuery query("SELECT * FROM " + table, connection); query.next();) {
            rows << table;
            for (int column = 0; column < query.record().count(); ++column)
                rows.last() += '|' + query.value(column).toString();
        }
    }
    // A database promises no row order, and tests compare whole dumps.
    rows.sort();
    return rows.join('\n');
}

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
