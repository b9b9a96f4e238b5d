#pragma once

#include "platform/text/Format.h"

namespace PlayerName {

inline constexpr int MAX_LENGTH = 20;

// Every player's name is cut by this before it is shown.
inline QString Cut(const QString& name)
{
    return Format::Cut(name, MAX_LENGTH);
}

// The name as a list or a panel shows it: cut, and then marked as cut.
inline QString Shown(const QString& name)
{
    QString cut = Cut(name);
    return cut.size() < name.size() ? cut + QChar(0x2026) : cut;
}

} // namespace PlayerName
