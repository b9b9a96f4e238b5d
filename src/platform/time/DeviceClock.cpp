#include "platform/time/DeviceClock.h"

#include <QDateTime>
#include <QTimeZone>

#include <ctime>

namespace {

std::function<qint64()> replacement;

// Countdowns ask on every frame, and the C library answers without looking at the zone's file again.
TimeSpan OffsetAt(DateTime utc)
{
    const std::time_t seconds = utc.ToUnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TICKS_PER_SECOND);
}

} // namespace

DateTime DeviceClock::UtcNow()
{
    const qint64 milliseconds = replacement ? replacement() : QDateTime::currentMSecsSinceEpoch();
    return DateTime::FromUnixMilliseconds(static_cast<double>(milliseconds));
}

TimeSpan DeviceClock::BaseUtcOffset()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(UtcNow().ToUnixMilliseconds(), Qt::UTC);
    return TimeSpan::FromSeconds(QTimeZone::systemTimeZone().standardTimeOffset(now));
}

DateTime DeviceClock::ToLocal(DateTime utc)
{
    return utc + OffsetAt(utc);
}

DateTime DeviceClock::ToUtc(DateTime local)
{
    // The first guess can land on the wrong side of a change to or from daylight saving.
    return local - OffsetAt(local - OffsetAt(local));
}

void DeviceClock::SetSource(std::function<qint64()> source)
{
    replacement = std::move(source);
}
