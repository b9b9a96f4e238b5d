/*
 * Reads a preference whose type is unknown by asking for it twice with different defaults: only a
 * stored value gives the same answer both times.
 */
#pragma once

#include "platform/storage/Prefs.h"

// A missing key answers 0 and then 1, so it does not count as an integer.
inline bool HoldsInteger(const QString& key)
{
    return Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1);
}

// A preference of any type, as text.
inline QString StoredText(const QString& key)
{
    if (HoldsInteger(key))
        return QString::number(Prefs::GetInt(key));
    if (Prefs::GetFloat(key, 0) == Prefs::GetFloat(key, 1))
        return QString::number(Prefs::GetFloat(key));
    return Prefs::GetString(key);
}
