/*
 * Mounts one resource file at a time under a fixed root and remembers its full path. That path is
 * the only state: an empty one means that nothing is mounted.
 */
#include "foundation/helpers/AssetBundleExtension.h"

#include "platform/scene/GameLoop.h"

#include <QCoreApplication>
#include <QDir>
#include <QResource>

namespace {

constexpr auto ROOT = "/bundle";

QString loadedFile;

} // namespace

bool AssetBundleExtension::Load(const QString& path)
{
    if (IsLoaded(path))
        return true;
    Unload();
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(path);
    if (!QResource::registerResource(file, ROOT))
        return false;
    // Set only on success, so a failed load leaves no bundle, the previous one being gone already.
    loadedFile = file;
    return true;
}

void AssetBundleExtension::LoadAsync(const QString& path, Callback<bool> onDone)
{
    GameLoop::Post({NO_OWNER, [path, onDone] { onDone(Load(path)); }});
}

bool AssetBundleExtension::IsLoaded(const QString& path)
{
    // Only the file name is compared, so the folder in the path plays no part.
    return !loadedFile.isEmpty() && path.contains(QFileInfo(loadedFile).fileName());
}

void AssetBundleExtension::Unload()
{
    if (!loadedFile.isEmpty())
        QResource::unregisterResource(std::exchange(loadedFile, {}), ROOT);
}
