/*
 * Moves a damaged file and its companions to a free name, and throws if the main file cannot be
 * moved.
 */
#include "platform/storage/SetAside.h"

#include "platform/core/Log.h"

#include <QFile>

#include <stdexcept>

void SetAside(const QString& path, const QStringList& companions)
{
    QString aside = path + ".damaged";
    // Names run x.damaged, x.damaged2, x.damaged3, so earlier copies are kept.
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".damaged" + QString::number(number);
    if (!QFile::rename(path, aside))
        throw std::runtime_error((path + " is damaged and cannot be set aside").toStdString());
    for (const QString& suffix : companions)
        QFile::rename(path + suffix, aside + suffix);
    Log::Warning(path + " is damaged and was set aside as " + aside);
}
