#pragma once

#include <QMap>
#include <QString>

// The saved preferences as one text: "key§value#key§value#". Nothing is escaped, so a value ends at its first § or #.
namespace SaveBlob {

QString FromPreferences();
// Keys that the blob lacks keep their values. A key that is not known as a text is stored as an integer.
void IntoPreferences(const QString& blob);

// Skips what is not an entry.
QMap<QString, QString> Parse(const QString& blob);

} // namespace SaveBlob
