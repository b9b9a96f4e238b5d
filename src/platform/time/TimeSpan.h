/*
 * Keeps one signed integer and derives everything else from it. The factories for each unit go
 * through From, the parts come from integer division and remainder, and the totals go through In.
 * Comparison and arithmetic work on the integer itself, so they are exact; doubles appear only in
 * the factories and the totals.
 */
#pragma once

#include <QString>

#include <compare>
#include <optional>

// A length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr qint64 TICKS_PER_MILLISECOND = 10'000;
    static constexpr qint64 TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr qint64 TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr qint64 TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr qint64 TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(qint64 ticks) : ticks(ticks) {}

    static TimeSpan FromMilliseconds(double count) { return From(count, TICKS_PER_MILLISECOND); }
    static TimeSpan FromSeconds(double count) { return From(count, TICKS_PER_SECOND); }
    static TimeSpan FromMinutes(double count) { return From(count, TICKS_PER_MINUTE); }
    static TimeSpan FromHours(double count) { return From(count, TICKS_PER_HOUR); }
    static TimeSpan FromDays(double count) { return From(count, TICKS_PER_DAY); }

    constexpr qint64 Ticks() const { return ticks; }

    // The parts of "1.02:03:04", each with the span's sign.
    int Days() const { return static_cast<int>(ticks / TICKS_PER_DAY); }
    // Division and remainder both truncate toward zero, so -90 minutes has -1 hours and -30
    // minutes, which add up to the span again.
    int Hours() const { return static_cast<int>(ticks / TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(ticks / TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(ticks / TICKS_PER_SECOND % 60); }

    double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }
    double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    double TotalHours() const { return In(TICKS_PER_HOUR); }
    double TotalDays() const { return In(TICKS_PER_DAY); }
    // Truncated toward zero.
    qint64 WholeSeconds() const { return ticks / TICKS_PER_SECOND; }

    // The stored form, [-][d.]hh:mm:ss[.fffffff].
    QString ToString() const;
    // Nothing for text of another form. Days, seconds and sign may be left out and spaces may
    // surround it: "1:30" is an hour and a half.
    static std::optional<TimeSpan> Parse(const QString& text);
    // hh:mm:ss, without sign or whole days.
    QString ToClockString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    // The sum must fit 64 bits. Two spans of the greatest length From gives do, at about 6.9e18
    // ticks of 9.2e18; three do not.
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    static TimeSpan From(double count, qint64 unit);
    // A double holds whole numbers exactly up to 2^53, about 28 years of ticks; the total of a
    // longer span may be off by a few.
    double In(qint64 unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    qint64 ticks = 0;
};
