/*
 * Gives a test an empty database, either as a file path in a temporary folder or as a private
 * PostgreSQL cluster run from that folder. For the cluster, the constructor hands the folder to
 * the account that will run it, waits for initdb, starts the server and returns once a probe
 * connection succeeds. Failures leave the constructor as exceptions.
 */
#include "server/support/TestDatabase.h"

#include "server/storage/Database.h"

#include <QDeadlineTimer>
#include <QThread>

#include <csignal>

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int PATIENCE_MS = 120'000;
// PostgreSQL's signal to stop at once.
constexpr int IMMEDIATE_SHUTDOWN = SIGQUIT;

// PostgreSQL refuses to run as root.
passwd ClusterOwner()
{
    // Copied out at once, because the C library may reuse its record on the next lookup. Only the
    // numeric ids are read from the copy.
    return *(geteuid() == 0 ? getpwnam("nobody") : getpwuid(geteuid()));
}

void Start(QProcess& process, const QString& program, const QString& folder, const QStringList& arguments)
{
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child between fork and exec, so the owner is looked up beforehand. The group
    // changes first, since after setuid the process may no longer change it. The death signal
    // comes last because changing the user or group clears it.
    process.setChildProcessModifier([owner = ClusterOwner()] {
        if (geteuid() == 0 && (setgid(owner.pw_gid) != 0 || setuid(owner.pw_uid) != 0))
            _exit(EXIT_FAILURE);
        // A test that crashes leaves no cluster running.
        prctl(PR_SET_PDEATHSIG, IMMEDIATE_SHUTDOWN);
    });
    process.start(POSTGRES_FOLDER "/" + program, arguments);
    if (!process.waitForStarted(PATIENCE_MS))
        throw std::runtime_error("PostgreSQL is not installed.");
}

} // namespace

TestDatabase::TestDatabase(DatabaseKind kind) : location(folder.filePath("server.db"))
{
    if (kind == DatabaseKind::Postgres)
        StartCluster();
}

TestDatabase::~TestDatabase()
{
    // Without a cluster the process never ran. Waiting for the end keeps the folder from being
    // removed while the server still uses it.
    if (postgres.state() == QProcess::Running) {
        kill(pid_t(postgres.processId()), IMMEDIATE_SHUTDOWN);
        postgres.waitForFinished(PATIENCE_MS);
    }
}

void TestDatabase::StartCluster()
{
    const passwd owner = ClusterOwner();
    if (chown(qPrintable(folder.path()), owner.pw_uid, owner.pw_gid) != 0)
        throw std::runtime_error("The cluster's folder cannot be handed to its owner.");

    QProcess initdb;
    Start(initdb, "initdb", folder.path(),
          {"-D", "data", "-U", "test", "-A", "trust", "-E", "UTF8", "--no-locale", "-N"});
    if (!initdb.waitForFinished(PATIENCE_MS) || initdb.exitCode() != 0)
        throw std::runtime_error(initdb.readAll().toStdString());

    postgres.setStandardOutputFile(QProcess::nullDevice());
    // The empty -h turns off TCP, so clusters with the same port number do not collide.
    Start(postgres, "postgres", folder.path(), {"-D", "data", "-k", folder.path(), "-h", ""});
    location = "postgresql:///postgres?user=test&host=" + folder.path();
    // A started process does not yet accept connections. Failed probes are retried every 20 ms,
    // and the last error is rethrown once the deadline has passed.
    for (const QDeadlineTimer deadline(PATIENCE_MS);; QThread::msleep(20)) {
        try {
            server::Database probe(location);
            return;
        } catch (const server::StorageError&) {
            if (deadline.hasExpired())
                throw;
        }
    }
}
