#pragma once

#include "platform/text/Format.h"

#include <QStringList>

#include <optional>

// Whole numbers as one preference: "23,10,0".
namespace StoredList {

// The text may come from a cloud save or another player, so any piece can be unreadable.
inline QList<std::optional<int>> Parse(const QString& text)
{
    QList<std::optional<int>> values;
    for (const QString& piece : text.split(','))
        values << Format::ParseInt(piece);
    return values;
}

template <class T>
QString Join(const QList<T>& values)
{
    QStringList pieces;
    for (const T value : values)
        pieces << QString::number(static_cast<int>(value));
    return pieces.join(',');
}

} // namespace StoredList
