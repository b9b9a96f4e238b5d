/*
 * Reads and changes the named settings, where the table holds a row just for those that were set
 * and `SETTINGS` supplies the initial values and rules.
 */
#include "server/site/Settings.h"

#include "server/api/Refusal.h"

#include <QRegularExpression>

#include <algorithm>

namespace server {

QString ValueOf(Database& db, const Setting& setting)
{
    const auto row = db.First("SELECT value FROM settings WHERE name = ?", QString(setting.name));
    return row ? row->Text("value") : QString(setting.initial);
}

void ChangeSetting(Database& db, const QString& name, const QString& value)
{
    const auto setting = std::ranges::find_if(SETTINGS, [&](const Setting& known) { return name == known.name; });
    if (setting == SETTINGS.end())
        throw Refusal{INVALID_PARAMS, QString("There is no setting \"%1\".").arg(name)};
    // Anchoring makes the whole value fit: a bare \d+ would also match 12x.
    if (!QRegularExpression(QRegularExpression::anchoredPattern(setting->pattern)).match(value).hasMatch())
        throw Refusal{INVALID_PARAMS, QString("That value does not fit \"%1\" (%2).").arg(name, setting->help)};
    // Refuses by throwing, which leaves the old value in place because the write comes last.
    if (setting->check)
        setting->check(value);
    db.Run("INSERT INTO settings VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET value = excluded.value", name, value);
}

} // namespace server
