#pragma once

#include "platform/text/Format.h"

namespace PlayerName {

inline constexpr int MAX_LENGTH = 20;

// Every player's name is cut by this before it is shown.
inline QString Cut(const QString& name)
{
    return Format::Cut(name, MAX_LENGTH);
}

} // namespace PlayerName
