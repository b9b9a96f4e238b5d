/*
 * Holds the settings in one table that starts with the built-in defaults and is overlaid by Load
 * and Set, where the later write wins. Get puts the server address into a value as it is read, so
 * a changed server.url also reaches the values that refer to it.
 */
#include "platform/storage/Settings.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <stdexcept>

namespace {

using Values = QHash<QString, QString>;

Values Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error(("Cannot read " + path + ": " + file.errorString()).toStdString());

    // The value runs to the end of the line, so it may be empty or hold further equals signs.
    static const QRegularExpression setting(R"(^([\w.-]+)\s*=\s*(.*)$)");
    Values values;
    // Blank and comment lines count too, so the error names the line an editor shows.
    for (int number = 1; !file.atEnd(); ++number) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QRegularExpressionMatch match = setting.match(line);
        if (!match.hasMatch())
            throw std::runtime_error(QString("%1:%2: expected \"key = value\"").arg(path).arg(number).toStdString());
        values.insert(match.captured(1), match.captured(2));
    }
    return values;
}

Values& Current()
{
    static Values values = Read(":/felmarsh.conf");
    return values;
}

} // namespace

QString Settings::Get(const QString& key)
{
    if (!Has(key))
        throw std::out_of_range(("There is no setting " + key).toStdString());
    QString server = Current().value("server.url");
    // Without this, "{server}/path" would get two slashes.
    if (server.endsWith('/'))
        server.chop(1);
    return key == "server.url" ? server : Current().value(key).replace("{server}", server);
}

bool Settings::Has(const QString& key)
{
    return Current().contains(key);
}

void Settings::Set(const QString& key, const QString& value)
{
    Current().insert(key, value);
}

void Settings::Load(const QString& path)
{
    // Read finishes before the insert, so a malformed file changes no setting.
    if (QFile::exists(path))
        Current().insert(Read(path));
}
