#pragma once

#include <QStringList>

// Renames a damaged file to a free name beside it, so that the game can start afresh and the file can still be
// rescued. Files named `path` plus one of `companions` go with it. Throws std::runtime_error when it cannot.
void SetAside(const QString& path, const QStringList& companions = {});
