/*
 * Runs the server program in processes of its own and checks what shows only from outside:
 * acknowledged writes outlive a kill, two servers and the admin command work on one database,
 * plain HTTP gets no answer from a TLS server, and a serve that fails leaves no database behind.
 * Serving keeps a server running for the length of a scope and hands out its address, while
 * RunProgram waits for a command that ends by itself. Tests reach a running server through
 * TestPlayer and judge the other commands by exit code and message.
 */
#include "ContractTest.h"

#include "server/Admin.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QUrl>

#include <thread>

using namespace server;

namespace {

// `felmarsh-server serve` in a process of its own.
class Serving {
public:
    // Returns once the server has announced its address. Port 0 lets the system pick a free port,
    // so the url can only come from the program's output.
    Serving(const QString& database, const QStringList& flags = {})
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(SERVER_PROGRAM, QStringList{"serve", "--listen", "127.0.0.1:0", "--db", database} + flags);
        // A complete line may be buffered already, with nothing further to wait for, so
        // canReadLine is asked first. If the program ends or stays silent until Qt's timeout, the
        // wait returns false, the loop stops and the empty url fails the test.
        while (url.isEmpty() && (process.canReadLine() || process.waitForReadyRead())) {
            const QString line = QString(process.readLine()).trimmed();
            if (line.startsWith("Listening on "))
                url = line.section(' ', -1);
            else
                said << line;
        }
        EXPECT_FALSE(url.isEmpty());
    }

    ~Serving()
    {
        // After Kill, or when the program has ended by itself, there is nothing left to stop.
        if (process.state() != QProcess::Running)
            return;
        process.terminate();
        EXPECT_TRUE(process.waitForFinished());
        // On Unix, terminate sends SIGTERM. A program that did not handle it would die of the
        // signal, and Qt would report that as CrashExit.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    }

    void Kill()
    {
        // The program gets no chance to finish its work. Waiting afterwards brings the state to
        // NotRunning, so the destructor skips its check for a normal exit.
        process.kill();
        process.waitForFinished();
    }

    QString url;
    QStringList said; // Before listening.

private:
    QProcess process;
};

// What the program wrote, and how it ended.
struct Outcome {
    int exitCode;
    QString said;
};

// Suits commands that end on their own: a serve that starts well would run on until
// waitForFinished gives up. With the channels merged, a message compares the same whether it went
// to the output or the error stream.
Outcome RunProgram(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(SERVER_PROGRAM, arguments);
    EXPECT_TRUE(process.waitForFinished());
    return {process.exitCode(), QString(process.readAll())};
}

class Program : public testing::TestWithParam<DatabaseKind> {
protected:
    const TestDatabase database{GetParam()};
};
ON_BOTH_DATABASES(Program);

TEST_P(Program, KilledUnderLoadItKeepsEveryWriteThatItAcknowledged)
{
    constexpr int PLAYERS = 8;
    constexpr int WRITES_BEFORE_KILL = 400;
    // What the server has confirmed to one player. Each thread writes its own element, and the
    // elements are read after the threads are joined, so of the shared values only the counter has
    // to be atomic.
    struct Progress {
        QString ticket;
        int saved = 0;
        int scored = 0;
    };
    std::array<Progress, PLAYERS> acknowledged;
    std::atomic<int> writes = 0;
    {
        // Declared before the threads: at the end of the block they are joined first, while this
        // object still exists.
        Serving doomed(database.Location());
        std::vector<std::jthread> threads;
        for (int i = 0; i < PLAYERS; ++i) {
            threads.emplace_back([&, i, url = doomed.url] {
                TestPlayer player(url, QString::number(i));
                player.LogIn();
                if (player.Function("StartPlayerSession").status != 200)
                    return;
                acknowledged[i].ticket = player.ticket;
                // Runs until the killed server stops answering, since a status other than 200 ends
                // the thread. saved and scored move only after a good reply, so they cannot run
                // ahead of what was acknowledged.
                for (int n = 1;; ++n, writes += 2) {
                    if (player.Client("UpdateUserData", {{"data", QJsonObject{{"n", QString::number(n)}}}}).status !=
                        200)
                        return;
                    acknowledged[i].saved = n;
                    if (player.Function("UpdatePlayerSession", {{"score", n}, {"coins", 500}}).status != 200)
                        return;
                    acknowledged[i].scored = n;
                }
            });
        }
        // The deadline keeps a server that stalls or refuses from hanging the test; the check
        // after the block then fails on the count.
        for (const QDeadlineTimer deadline(60'000); writes < WRITES_BEFORE_KILL && !deadline.hasExpired();)
            QThread::msleep(1);
        doomed.Kill();
    }
    ASSERT_GE(writes, WRITES_BEFORE_KILL);

    const Serving restarted(database.Location());
    for (const Progress& progress : acknowledged) {
        TestPlayer player(restarted.url, {});
        // No new login is made, so the login too must have survived the kill.
        player.ticket = progress.ticket;
        const Reply save = player.Client("GetUserData", {{"keys", QJsonArray()}});
        // The write in flight may have been stored too, but then whole.
        EXPECT_THAT(save["dataVersion"].toInt(), testing::AnyOf(progress.saved, progress.saved + 1));
        // Save n was the player's n-th, so content and version must agree: with saved at 57, both
        // read 57 or both read 58.
        EXPECT_EQ(save["data"]["n"].toString().toInt(), save["dataVersion"].toInt());
        // A score whose reply was lost may have been stored as well, hence at least.
        EXPECT_GE(player.Result("GetPlayerTournamentData")["bestScore"].toInt(), progress.scored);
    }
}

TEST_P(Program, TwoServersAndTheAdminShareOneGame)
{
    const Serving one(database.Location());
    const Serving other(database.Location(), {"--sandbox"});
    TestPlayer ann(one.url, "ann");
    TestPlayer bob(other.url, "bob");
    // This server was started without --sandbox and refuses the login that bob then makes on the
    // other one.
    EXPECT_EQ(ann.LogInWithFacebook("77").Error(), "SandboxOnly");
    ann.LogIn();
    bob.LogInWithFacebook("77");

    // The admin's 7'000'000 and the 1'000'000 staked through one server must add up to 8'000'000
    // on the other, so no process may go by a pool of its own.
    EXPECT_EQ(QProcess::execute(SERVER_PROGRAM, {"admin", "--db", database.Location(), "pool", "7000000"}), 0);
    ann.Serverless("AddToJackpot", {{"amount", 1000000}});
    ann.Function("StartPlayerSession");
    ann.Function("UpdatePlayerSession", {{"score", 45}, {"coins", 0}});

    // This server runs on the real clock, so the pool may have grown by a drip or two.
    EXPECT_NEAR(bob.Serverless("CheckJackpot")["body"].toDouble(), 8000000, 100);
    EXPECT_THAT(bob.Client("GetLeaderboard", TestPlayer::Board(1, 3))["leaderboard"][0].toObject(),
                Holds({{"playFabId", ann.id}, {"statValue", 45}}));
}

TEST(ServerProgram, SpeaksOnlyTlsWhenGivenACertificate)
{
    const QTemporaryDir folder;
    const QString certificate = folder.filePath("cert.pem");
    const QString key = folder.filePath("key.pem");
    const QStringList request = QProcess::splitCommand(u"req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes "
                                                       u"-subj /CN=test -addext subjectAltName=IP:127.0.0.1");
    ASSERT_EQ(QProcess::execute("openssl", request + QStringList{"-out", certificate, "-keyout", key}), 0);

    const Serving secure(folder.filePath("server.db"), {"--cert", certificate, "--key", key});
    // 0 is no HTTP status: the plain request to the TLS port gets no HTTP answer.
    EXPECT_EQ(TestPlayer(QString(secure.url).replace("https", "http"), "ann").LogIn().status, 0);
    EXPECT_EQ(TestPlayer(secure.url, "ann", certificate).LogIn().status, 200);
}

TEST(ServerProgram, OnlyAServeThatStartsMakesADatabase)
{
    const QTemporaryDir folder;
    const QString database = folder.filePath("new.db");
    const auto serve = [&](const QString& file, const QStringList& flags = {}) {
        return RunProgram(QStringList{"serve", "--listen", "127.0.0.1:0", "--db", file} + flags);
    };

    const Outcome nowhere = RunProgram({"admin", "--db", database, "players"});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_EQ(nowhere.said, "There is no database at " + database + ".\n");

    const Outcome noFolder = serve(folder.filePath("typo/new.db"));
    EXPECT_EQ(noFolder.exitCode, 1);
    EXPECT_EQ(noFolder.said, "There is no folder " + folder.filePath("typo") + " for the database.\n");

    const Outcome noCertificate = serve(database, {"--cert", folder.filePath("cert.pem"), "--key", "key.pem"});
    EXPECT_EQ(noCertificate.exitCode, 1);
    EXPECT_EQ(noCertificate.said, "The server cannot start: the certificate " + folder.filePath("cert.pem") +
                                      " cannot be used: there is no such file\n");
    {
        const Serving first(folder.filePath("first.db"));
        // first still holds the port here, so binding fails. As new.db must be absent afterwards,
        // a server may make its database only once it has the port.
        const Outcome taken = RunProgram({"serve", "--listen", QUrl(first.url).authority(), "--db", database});
        EXPECT_EQ(taken.exitCode, 1);
        EXPECT_TRUE(taken.said.startsWith("The server cannot start: bind")) << qPrintable(taken.said);
    }
    // The pattern would also catch files that SQLite puts beside a database, such as new.db-wal.
    EXPECT_EQ(QDir(folder.path()).entryList({"new.db*"}, QDir::Files), QStringList());

    // A folder holds no database, and a link that leads nowhere would have one made past the check of its folder.
    ASSERT_TRUE(QDir(folder.path()).mkdir("elsewhere"));
    const QString elsewhere = folder.filePath("elsewhere");
    ASSERT_TRUE(QFile::link(elsewhere + "/linked.db", folder.filePath("link.db")));
    for (const QString command : {"serve", "admin"}) {
        const auto run = [&](const QString& file) {
            return command == "serve" ? serve(file) : RunProgram({"admin", "--db", file, "players"});
        };
        const Outcome intoFolder = run(elsewhere + '/');
        EXPECT_EQ(intoFolder.exitCode, 1);
        EXPECT_EQ(intoFolder.said, elsewhere + "/ is a folder, not a database.\n");
        const Outcome throughLink = run(folder.filePath("link.db"));
        EXPECT_EQ(throughLink.exitCode, 1);
        EXPECT_EQ(throughLink.said, folder.filePath("link.db") + " is a link to " + elsewhere +
                                        "/linked.db, where there is no database.\n");
    }
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList());

    {
        const Serving made(database);
        EXPECT_EQ(made.said, QStringList{"Made a new database: " + database});
    }
    // The temporary server starts and stops within this statement. The database exists by now, so
    // nothing is announced.
    EXPECT_EQ(Serving(database).said, QStringList());
    const Outcome refused = RunProgram({"admin", "--db", database, "title", "EventID2", "99"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.said, "EventID2 takes a live event from 0 to 17, where 0 ends it, not \"99\".\n");
    EXPECT_EQ(RunProgram({"admin", "--db", database, "title", "EventID2", "3"}).exitCode, 0);
}

TEST(ServerProgram, AdminWorksOnlyOnADatabaseThatIsThere)
{
    const QTemporaryDir folder;
    const auto admin = [](const QString& file) {
        QString answer;
        QTextStream out(&answer);
        return server::RunAdmin(file, {"title", "EventID2", "3"}, {}, out);
    };
    // Also past the program's own look, as when the file goes just after it.
    EXPECT_FALSE(admin(folder.filePath("gone.db")));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList());

    // The name of the file is no address.
    const QString awkward = folder.filePath("a b?mode=ro#%41 é.db");
    // Makes the file and closes it at once. The braces matter: with parentheses this would declare
    // a variable named awkward.
    server::Database{awkward};
    EXPECT_TRUE(admin(awkward));
    // Read as an address, the name would end at the question mark, ask for read-only access and
    // turn %41 into A. Other files may lie beside the database, but each must carry its full name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).filter("a b?mode=ro#%41 é.db"),
              QDir(folder.path()).entryList(QDir::Files));
    EXPECT_EQ(server::Database(awkward).One("SELECT value FROM title_data WHERE name = 'EventID2'").Text("value"), "3");
}

TEST(ServerProgram, FailsOnAWrongCommandLine)
{
    const TestDatabase database(DatabaseKind::Sqlite);
    for (const char* words :
         {"", "serve --db DB", "serve --listen 127.0.0.1 --db DB", "serve --listen 127.0.0.1:0",
          "serve --listen 127.0.0.1:0 --db DB --cert only.pem",
          "serve --listen 127.0.0.1:0 --db DB --cert no.pem --key no.pem", "admin --db DB ban nobody"}) {
        // The replacement is case-sensitive, so it fills in DB and leaves the flag --db alone.
        const QStringList arguments =
            QProcess::splitCommand(QString(words)).replaceInStrings("DB", database.Location());
        // QProcess::execute returns -2 when the program cannot start and -1 when it crashes, so
        // only a positive code shows that the program itself refused.
        EXPECT_GT(QProcess::execute(SERVER_PROGRAM, arguments), 0) << words;
    }
}

} // namespace
