/*
 * Keeps the secrets as one JSON object in memory and rewrites the whole file after a change. Set
 * and Delete alter memory first and then save, so a failed save loses nothing until Close.
 */
#include "platform/storage/Secrets.h"

#include "platform/core/Log.h"
#include "platform/storage/SetAside.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <stdexcept>

namespace {

QString filePath;
QJsonObject secrets;

bool Save()
{
    if (filePath.isEmpty())
        return true;
    // The data goes to a temporary file that commit renames over the old one, so a failure midway
    // leaves the old file whole.
    QSaveFile file(filePath);
    if (file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
        file.write(QJsonDocument(secrets).toJson()) > 0 && file.commit())
        return true;
    Log::Error("Could not save " + filePath + ": " + file.errorString());
    return false;
}

} // namespace

QString Secrets::Get(const QString& key)
{
    return secrets.value(key).toString();
}

bool Secrets::Set(const QString& key, const QString& value)
{
    secrets.insert(key, value);
    return Save();
}

bool Secrets::Delete(const QString& key)
{
    secrets.remove(key);
    return Save();
}

void Secrets::Open(const QString& path)
{
    Close();
    if (QFile file(path); file.exists()) {
        if (!file.open(QFile::ReadOnly))
            throw std::runtime_error(("Cannot read " + path + ": " + file.errorString()).toStdString());
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        // A document that is not an object yields an empty one below, so the store starts afresh.
        if (!document.isObject())
            SetAside(path);
        secrets = document.object();
    }
    // Comes last: if reading throws, the path stays empty and later changes cannot overwrite the
    // unread file.
    filePath = path;
}

void Secrets::Close()
{
    filePath.clear();
    secrets = {};
}
