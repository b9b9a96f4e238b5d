#pragma once

#include "platform/time/TimeSpan.h"

#include <algorithm>

// A calendar date and time of day, in ticks of 100 ns since the start of year 1. It carries no zone: whoever holds
// one knows whether it is local or UTC. Arithmetic stops at the ends of the calendar, years 1 and 9999.
class DateTime {
public:
    // The minimum date.
    constexpr DateTime() = default;
    constexpr explicit DateTime(qint64 ticks) : ticks(std::clamp<qint64>(ticks, 0, MAX_TICKS)) {}
    // Throws std::out_of_range when there is no such date.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return DateTime(MAX_TICKS); }
    static constexpr DateTime UnixEpoch() { return DateTime(719'162 * TimeSpan::TICKS_PER_DAY); }

    // A fraction of a millisecond is dropped.
    static DateTime FromUnixMilliseconds(double milliseconds);
    qint64 ToUnixMilliseconds() const;

    constexpr qint64 Ticks() const { return ticks; }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TICKS_PER_DAY); }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int DayOfWeek() const; // Sunday is 0
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }

    [[nodiscard]] DateTime AddTicks(qint64 count) const { return *this + TimeSpan(count); }
    [[nodiscard]] DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    [[nodiscard]] DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    [[nodiscard]] DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    [[nodiscard]] DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    [[nodiscard]] DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    // A day that the new month lacks becomes its last.
    [[nodiscard]] DateTime AddMonths(int count) const;
    [[nodiscard]] DateTime AddYears(int count) const { return AddMonths(12 * count); }

    QString ToString() const;          // 3/7/2025 4:05:09 PM, the stored form
    QString ToShortDateString() const; // 3/7/2025

    // Pattern letters: yyyy, M, d, H, h (1 to 12), m, s, each doubled for two digits; tt for AM or PM; a run of f for
    // so many digits of a second, and of F for at most so many, with the point before it optional too.
    // Every other character stands for itself.
    QString ToString(const QString& pattern) const;
    // The whole text must match. A pattern that ends in Z reads UTC, and the result is the device's local time.
    static std::optional<DateTime> ParseExact(const QString& text, const QString& pattern);

    // Reads month/day/year and ISO 8601 texts, with or without a time. One that names a zone gives local time.
    static std::optional<DateTime> Parse(const QString& text);
    // The same, but a text that names a zone gives UTC.
    static std::optional<DateTime> ParseUtc(const QString& text);

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr DateTime operator+(TimeSpan span) const
    {
        return DateTime(ticks + std::clamp(span.Ticks(), -MAX_TICKS, MAX_TICKS));
    }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }

private:
    static constexpr qint64 MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

    qint64 ticks = 0;
};
