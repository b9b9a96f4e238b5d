#pragma once

#include "platform/time/DateTime.h"

#include <functional>

// The device's own clock and time zone. The player can set both, so rewards go by the corrected clock instead.
class DeviceClock {
public:
    static DateTime Now() { return ToLocal(UtcNow()); }
    static DateTime UtcNow();

    // The zone's standard offset from UTC, without daylight saving.
    static TimeSpan BaseUtcOffset();
    // These two do apply daylight saving.
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

    // Replaces the clock by one that answers in Unix milliseconds; an empty function brings back the system's.
    static void SetSource(std::function<qint64()> source);
};
