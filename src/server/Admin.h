#pragma once

#include "server/Clock.h"

#include <QStringList>
#include <QTextStream>

namespace server {

// Runs one operator's command on a database, which servers may be using meanwhile. Writes the answer, or the reason
// for failing, to `out`, and returns whether it worked. A failed command changes nothing.
bool RunAdmin(const QString& database, const QStringList& words, const Clock& clock, QTextStream& out);

QString AdminHelp();

} // namespace server
