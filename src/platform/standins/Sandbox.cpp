#include "platform/standins/Sandbox.h"

#include "platform/core/Log.h"
#include "platform/storage/Profile.h"
#include "platform/time/DeviceClock.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace {

constexpr qint64 MAX_LOG_BYTES = 256 * 1024;

// A full log becomes the older of two, so that the latest lines are never the ones that are lost.
void AppendToLog(const QByteArray& line)
{
    QFile log(Profile::Path("services.log"));
    if (log.size() + line.size() > MAX_LOG_BYTES) {
        const QString older = log.fileName() + ".1";
        QFile::remove(older);
        QFile::rename(log.fileName(), older);
    }
    if (log.open(QIODevice::Append))
        log.write(line);
}

} // namespace

void Sandbox::Record(const QString& service, const QString& name, const QJsonObject& details)
{
    OnRecorded.Invoke({service, name, details});

    const QJsonObject line{
        {"at", DeviceClock::UtcNow().ToUnixMilliseconds()}, {"service", service}, {"name", name}, {"with", details}};
    AppendToLog(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

QJsonObject Sandbox::Load(const QString& fileName)
{
    QFile file(Profile::Path(fileName));
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

bool Sandbox::Save(const QString& fileName, const QJsonObject& contents)
{
    QSaveFile file(Profile::Path(fileName));
    if (file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(contents).toJson()) >= 0 && file.commit())
        return true;
    Log::Error("Could not write " + fileName + ": " + file.errorString());
    return false;
}
