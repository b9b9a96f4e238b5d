/*
 * Checks dates, time zones and spans as they pass between ticks, Unix milliseconds and text. Most
 * cases are tables that pair an input with its expected text, and Iso writes "none" for a failed
 * parse so that failures fit the same tables. Tests whose result depends on the zone use the
 * InNewYork fixture, which sets the zone before each test and clears the clock's source after it.
 */
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

class InNewYork : public testing::Test {
    void SetUp() override
    {
        qputenv("TZ", "America/New_York");
        // The C library takes up a changed TZ only when told to.
        tzset();
    }
    void TearDown() override { DeviceClock::SetSource({}); }
};

QString Iso(std::optional<DateTime> time)
{
    // The F digits drop trailing zeros, and the point with them, so whole seconds show no
    // fraction.
    return time ? time->ToString("yyyy-MM-dd HH:mm:ss.FFFFFFF") : "none";
}

} // namespace

TEST(DateTime, SpansTheWholeCalendar)
{
    const DateTime time(2025, 3, 7, 16, 5, 9);
    EXPECT_EQ(time.Ticks(), 638'769'603'090'000'000);
    EXPECT_EQ(time.DayOfWeek(), 5);
    EXPECT_EQ((time - DateTime::MinValue()).WholeSeconds(), 63'876'960'309);
    // There are 10,000 ticks to a millisecond: 123.9 is cut to 123, which makes 1,230,000 ticks.
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'741'363'509'123.9), time.AddTicks(1'230'000));
    EXPECT_EQ(time.ToUnixMilliseconds(), 1'741'363'509'000);
    // February has no 31st, so the day falls back to the month's last. Results beyond the calendar
    // likewise stop at its ends, whereas the constructor throws on a date that does not exist.
    EXPECT_EQ(Iso(DateTime(2024, 1, 31).AddMonths(1)), "2024-02-29 00:00:00");
    EXPECT_EQ(Iso(DateTime::FromUnixMilliseconds(1e300)), "9999-12-31 23:59:59.9999999");
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
}

TEST(DateTime, ReadsBackItsStoredText)
{
    const std::pair<DateTime, QString> cases[] = {{DateTime(2025, 7, 4, 16, 5, 9), "7/4/2025 4:05:09 PM"},
                                                  {DateTime(2025, 12, 31, 12), "12/31/2025 12:00:00 PM"},
                                                  {DateTime::MinValue(), "1/1/0001 12:00:00 AM"}};
    for (const auto& [time, text] : cases) {
        EXPECT_EQ(time.ToString(), text);
        EXPECT_EQ(DateTime::Parse(text), time);
    }
    // Unlike F, f keeps its zeros: 70 milliseconds are written 070.
    EXPECT_EQ(cases[0].first.AddMilliseconds(70).ToString("yyyyMMddHHmmssfff"), "20250704160509070");
}

TEST_F(InNewYork, GeneralParseIsMonthFirstAndMakesZonedTextsLocal)
{
    // Zoned texts go through UTC to New York: 12:34:56+05:30 is 07:04:56 UTC, and 03:04:56 at the
    // summer offset of -4. The January text gets -5 instead.
    const std::pair<QString, QString> cases[] = {
        {" 03/04/2025 ", "2025-03-04 00:00:00"},
        {"03/04/2025 17:06", "2025-03-04 17:06:00"},
        {"2025-03-04T12:34:56.25", "2025-03-04 12:34:56.25"},
        {"2025-01-04T12:34:56Z", "2025-01-04 07:34:56"},
        {"2025-07-04T12:34:56+05:30", "2025-07-04 03:04:56"},
        {"25/03/2025", "none"},
        {"3/4/2025 13:00:00 AM", "none"},
        {"2025-03-04 12:34.56", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Iso(DateTime::Parse(text)), expected);
    EXPECT_EQ(Iso(DateTime::ParseUtc("2025-07-04T22:00:00-04:00")), "2025-07-05 02:00:00");
}

TEST_F(InNewYork, ExactParseMatchesTheWholePattern)
{
    // The pattern decides how strict the match is: h takes one digit where hh needs two, and a
    // trailing space is refused though the general parse drops it. FF takes up to two digits, or
    // none and no point before them.
    const std::array<QString, 3> cases[] = {
        {"25/03/2025 4:05:09 PM", "dd/MM/yyyy h:mm:ss tt", "2025-03-25 16:05:09"},
        {"25/03/2025 4:05:09 PM", "dd/MM/yyyy hh:mm:ss tt", "none"},
        {"25/03/2025 ", "dd/MM/yyyy", "none"},
        {"2025-03-04 12:34.56", "yyyy-MM-dd HH:mm.ss.FF", "2025-03-04 12:34:56"},
        {"2025-03-04 12:34.56.7", "yyyy-MM-dd HH:mm.ss.FF", "2025-03-04 12:34:56.7"},
        {"2025-03-04 12:34.56.789", "yyyy-MM-dd HH:mm.ss.FF", "none"},
        {"2025-01-04T12:00:00Z", "yyyy-MM-ddTHH:mm:ss.FFFZ", "2025-01-04 07:00:00"},
    };
    for (const auto& [text, pattern, expected] : cases)
        EXPECT_EQ(Iso(DateTime::ParseExact(text, pattern)), expected);
}

TEST_F(InNewYork, LocalTimeHasDaylightSavingButTheBaseOffsetHasNot)
{
    DeviceClock::SetSource([] { return DateTime(2025, 7, 4, 16).ToUnixMilliseconds(); });
    EXPECT_EQ(Iso(DeviceClock::Now()), "2025-07-04 12:00:00");
    EXPECT_EQ(DeviceClock::BaseUtcOffset().TotalHours(), -5);
    // The clocks went forward at 2:00 that night, so 4:00 is already at -4 and gives 08:00, not
    // 09:00.
    EXPECT_EQ(Iso(DeviceClock::ToUtc(DateTime(2025, 3, 9, 4))), "2025-03-09 08:00:00");
}

TEST(TimeSpan, ReadsBackItsStoredText)
{
    // 93,784.5 seconds are 86,400 + 7,200 + 180 + 4.5. Days and the fraction are written only when
    // there are some.
    const std::pair<double, QString> cases[] = {
        {0, "00:00:00"}, {-19'800, "-05:30:00"}, {93'784.5, "1.02:03:04.5000000"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(seconds).ToString(), text);
        EXPECT_EQ(TimeSpan::Parse(text), TimeSpan::FromSeconds(seconds));
    }
    for (const char* text : {"", "24:00:00", "9999999.00:00:00"})
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
}
