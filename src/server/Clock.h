#pragma once

#include <QDateTime>

#include <functional>

namespace server {

// Milliseconds since 1970 UTC. Called from the server's threads, and free to jump. An empty one is the system clock.
using Clock = std::function<qint64()>;

inline qint64 Read(const Clock& clock)
{
    return clock ? clock() : QDateTime::currentMSecsSinceEpoch();
}

constexpr qint64 SECOND = 1000;
constexpr qint64 MINUTE = 60 * SECOND;
constexpr qint64 HOUR = 60 * MINUTE;
constexpr qint64 DAY = 24 * HOUR;

// For example 2021-03-04T12:34:56+00:00.
inline QString DateText(qint64 time)
{
    return QDateTime::fromMSecsSinceEpoch(time, Qt::UTC).toString(Qt::ISODate).replace('Z', "+00:00");
}

} // namespace server
