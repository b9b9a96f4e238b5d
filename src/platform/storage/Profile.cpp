/*
 * Claims one profile folder for the process and opens the three stores inside it. Open takes the
 * lock first and then records the folder, because Path builds the file names from it. Close shuts
 * the stores before it gives up the folder and the lock, so their last writes still happen under
 * the lock.
 */
#include "platform/storage/Profile.h"

#include "platform/storage/Prefs.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/Settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>

#include <sys/file.h>

namespace {

QString folder;
// The system drops a lock on an open file when its process ends, however it ends, so none is ever stale.
std::unique_ptr<QFile> lock;

std::unique_ptr<QFile> Lock(const QString& path)
{
    // Permissions are narrowed just for a folder made here; one that already exists keeps its own.
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto file = std::make_unique<QFile>(path + "/lock");
    if (!file->open(QFile::WriteOnly))
        throw std::runtime_error(("Cannot use the profile " + path + ": " + file->errorString()).toStdString());
    // LOCK_NB makes a second process fail at once instead of waiting for the first to end.
    if (flock(file->handle(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error(("Felmarsh is already running on the profile " + path).toStdString());
    return file;
}

} // namespace

void Profile::Open(const QString& directory)
{
    const QString path = directory.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/felmarsh"
                             : QDir(directory).absolutePath();
    lock = Lock(path);
    folder = path;
    Settings::Load(Path("felmarsh.conf"));
    Secrets::Open(Path("secrets.json"));
    Prefs::Open(Path("prefs.db"));
}

void Profile::Close()
{
    Prefs::Close();
    Secrets::Close();
    folder.clear();
    lock.reset();
}

QString Profile::Path(const QString& name)
{
    if (!folder.isEmpty())
        return folder + '/' + name;
    // Made on the first call without a profile, and removed when the process exits normally.
    static const QTemporaryDir scratch;
    return scratch.filePath(name);
}
