/*
 * Reads the command line and either serves until a signal arrives or runs one administrative
 * command. `main` picks by the first word, and `Serve` and `Administer` check their own arguments
 * and the database path before they touch anything. Problems they find come back as exit codes
 * through `Fail`, while exceptions travel up to `main`, which reports them the same way.
 */
#include "server/Admin.h"
#include "server/Embedded.h"
#include "server/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>

using namespace server;

namespace {

// Kept apart from `EXIT_FAILURE`, so that a script can tell a mistyped command from one that
// failed.
constexpr int EXIT_USAGE = 2;

QString Usage()
{
    return R"(The server of Felmarsh

Usage: felmarsh-server serve --listen HOST:PORT --db DATABASE [flags]
  --db DATABASE     a SQLite file, or postgresql://USER@HOST:PORT/NAME (the password comes from ~/.pgpass)
  --cert FILE       with --key FILE, both PEM: speak TLS, as the game demands beyond loopback
  --public-url URL  where the links in mails lead, if not to the address listened on
  --sandbox         take the stand-ins' word for social sign-ins and purchases

Usage: felmarsh-server admin [--db DATABASE] COMMAND...
Without --db it works on the game's own database, in the default profile.
)" + AdminHelp();
}

int Fail(const QString& message, int exitCode = EXIT_FAILURE)
{
    QTextStream(stderr) << message << Qt::endl;
    return exitCode;
}

// A PostgreSQL address never counts as missing, since there is no file to look for.
bool IsMissingFile(const QString& database)
{
    return !Database::IsPostgres(database) && !QFileInfo::exists(database);
}

// What makes a file's path unfit for a database: a folder holds none, and a link that leads nowhere would have it made
// where the checks of its folder did not look, for anyone to read.
std::optional<QString> UnfitPath(const QString& database)
{
    const QFileInfo file(database);
    if (Database::IsPostgres(database))
        return std::nullopt;
    // This follows links, so a link to a folder is refused as well.
    if (file.isDir())
        return QString("%1 is a folder, not a database.").arg(database);
    // `exists` looks at a link's target, so a link that itself exists but reports false leads
    // nowhere.
    if (file.isSymLink() && !file.exists())
        return QString("%1 is a link to %2, where there is no database.").arg(database, file.symLinkTarget());
    return std::nullopt;
}

int ServeUntilSignal(const ServiceOptions& service, const ListenOptions& listen)
{
    // Asked before the server is constructed, because by the time of the message below the file
    // would be there.
    const bool isNew = IsMissingFile(service.database);
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    AllowManyConnections();
    const Server server(service, listen);
    if (isNew)
        QTextStream(stdout) << "Made a new database: " << QFileInfo(service.database).absoluteFilePath() << Qt::endl;
    QTextStream(stdout) << "Listening on " << server.Url() << Qt::endl;
    int received = 0;
    // Holds the main thread until a stop signal comes. Which one it was makes no difference:
    // returning destroys `server`, so both end in an orderly shutdown.
    sigwait(&stops, &received);
    return EXIT_SUCCESS;
}

int Serve(const QStringList& words)
{
    QCommandLineParser flags;
    for (const char* name : {"listen", "db", "cert", "key", "public-url"})
        flags.addOption({name, {}, "value"});
    flags.addOption(QCommandLineOption("sandbox"));
    // `parse` takes the first entry for the program's name and skips it. The word "serve" fills
    // that place, which is why `main` passes it along.
    if (!flags.parse(words))
        return Fail(flags.errorText() + " Try --help.", EXIT_USAGE);

    const QUrl address("//" + flags.value("listen"));
    if (address.host().isEmpty() || address.port() < 0 || flags.value("db").isEmpty() ||
        !flags.positionalArguments().isEmpty())
        return Fail("serve takes --listen HOST:PORT and --db DATABASE. Try --help.", EXIT_USAGE);
    // True when exactly one of the two is given. Neither means plain HTTP.
    if (flags.value("cert").isEmpty() != flags.value("key").isEmpty())
        return Fail("--cert and --key go together.", EXIT_USAGE);
    if (const std::optional<QString> unfit = UnfitPath(flags.value("db")))
        return Fail(*unfit);
    // A mistyped folder would otherwise hold a database of its own.
    if (const QFileInfo file(flags.value("db")); IsMissingFile(file.filePath()) && !file.absoluteDir().exists())
        return Fail(QString("There is no folder %1 for the database.").arg(file.absolutePath()));

    // `UnfitPath` and the folder check have passed by now, so a missing file here is a new
    // database in an existing folder.
    return ServeUntilSignal({.database = flags.value("db"),
                             .sandbox = flags.isSet("sandbox"),
                             .publicUrl = flags.value("public-url"),
                             .durability = Durability::PowerLoss},
                            {.host = address.host(),
                             .port = quint16(address.port()),
                             .threads = SharedServerThreads(),
                             .certificateFile = flags.value("cert"),
                             .keyFile = flags.value("key")});
}

int Administer(QStringList words)
{
    QString database =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/felmarsh/" + Embedded::FILE_NAME;
    QString missing = QString("There is no database at %1: the game makes it when it first starts.").arg(database);
    // The flag counts only as the first word with a value after it. Anywhere else it goes to
    // `RunAdmin` with the other words. A path given by hand also drops the hint about the game's
    // first start.
    if (words.size() >= 2 && words.first() == "--db") {
        database = words[1];
        words = words.mid(2);
        missing = QString("There is no database at %1.").arg(database);
    }
    if (const std::optional<QString> unfit = UnfitPath(database))
        return Fail(*unfit);
    // Only a server makes a database.
    if (IsMissingFile(database))
        return Fail(missing);

    // Collected first, because only the result tells whether the text belongs on the standard
    // output or among the errors.
    QString answer;
    QTextStream out(&answer);
    const bool worked = RunAdmin(database, words, {}, out);
    QTextStream(worked ? stdout : stderr) << answer;
    return worked ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char* argv[])
{
    // Has to exist before `arguments` is called below.
    const QCoreApplication application(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    try {
        // `value` gives an empty string past the end, so a bare call passes through here. Help is
        // recognised as the first or second word, as in "serve --help", but not further along.
        if (words.value(0) == "--help" || words.value(1) == "--help") {
            QTextStream(stdout) << Usage() << Qt::endl;
            return EXIT_SUCCESS;
        }
        if (words.value(0) == "serve")
            return Serve(words);
        if (words.value(0) == "admin")
            return Administer(words.mid(1));
        // An unknown or absent command gets the same text as --help, but as an error with the
        // usage code.
        return Fail(Usage(), EXIT_USAGE);
    } catch (const std::exception& error) {
        return Fail(QString("The server cannot start: ") + error.what());
    }
}
