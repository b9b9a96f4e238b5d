/*
 * Converts between tick counts, calendar fields and text. Calendar rules are left to QDate,
 * reached through CalendarDay and Midnight, which map ticks to Julian days and back. The
 * constructor and the parsers gather unchecked Fields and let ToDateTime validate and combine
 * them. ToString and ParseExact share Runs and Fields::Number, so both split a pattern alike and
 * agree on its number letters.
 */
#include "platform/time/DateTime.h"

#include "platform/time/DeviceClock.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>
#include <stdexcept>

namespace {

// The Julian day of 1 January of year 1, which is tick 0. The Unix epoch is Julian day 2440588,
// and the difference of 719162 days is the one UnixEpoch uses.
constexpr qint64 JULIAN_DAY_OF_YEAR_ONE = 1'721'426;
// A second has 10^7 ticks, so seven decimals write a tick count exactly.
constexpr int FRACTION_DIGITS = 7;

QDate CalendarDay(DateTime time)
{
    return QDate::fromJulianDay(JULIAN_DAY_OF_YEAR_ONE + time.Ticks() / TimeSpan::TICKS_PER_DAY);
}

DateTime Midnight(QDate day)
{
    return DateTime().AddDays(static_cast<double>(day.toJulianDay() - JULIAN_DAY_OF_YEAR_ONE));
}

// A date as a text or a caller spells it, not yet checked.
struct Fields {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    // Kept as text because leading zeros count: "05" is five hundredths, not five tenths.
    QString fraction;
    // Empty means that the hour is on the 24-hour clock.
    QString halfOfDay;

    std::optional<DateTime> ToDateTime() const
    {
        if (year < 1 || year > 9999 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
            return std::nullopt;
        const bool morning = halfOfDay.startsWith('A', Qt::CaseInsensitive);
        // With PM such an hour passes: 15 PM gives 15 % 12 + 12 = 15.
        if (morning && hour > 12)
            return std::nullopt;
        // The remainder handles twelve: 12 AM becomes 0 and 12 PM becomes 12.
        const int hourOfDay = halfOfDay.isEmpty() ? hour : hour % 12 + (morning ? 0 : 12);
        // The fraction is padded or cut to seven digits and then read as ticks, so "5" becomes
        // 5000000, half a second.
        return Midnight({year, month, day})
            .AddSeconds(hourOfDay * 3600 + minute * 60 + second)
            .AddTicks(fraction.leftJustified(FRACTION_DIGITS, '0', true).toInt());
    }

    // Returns the field itself, so ToString can read it and ParseExact can store into it. H and h
    // share the hour, and callers must tell them apart. Null means the letter is not a plain
    // number.
    int* Number(char letter)
    {
        switch (letter) {
        case 'y':
            return &year;
        case 'M':
            return &month;
        case 'd':
            return &day;
        case 'H':
        case 'h':
            return &hour;
        case 'm':
            return &minute;
        case 's':
            return &second;
        default:
            return nullptr;
        }
    }
};

// A pattern as its runs of one character: "HH:mm" is "HH", ":" and "mm".
QList<QStringView> Runs(const QString& pattern)
{
    // The runs are views into the pattern, which must outlive them.
    QList<QStringView> runs;
    for (qsizetype start = 0, end = 0; start < pattern.size(); start = end) {
        while (end < pattern.size() && pattern[end] == pattern[start])
            ++end;
        runs.append(QStringView(pattern).sliced(start, end - start));
    }
    return runs;
}

// Takes the front off a text, piece by piece, and remembers whether a piece was missing.
class Scanner {
public:
    // Holds a view, so the scanned text must outlive the scanner.
    explicit Scanner(QStringView text) : rest(text) {}

    QString Digits(qsizetype least, qsizetype most)
    {
        qsizetype count = 0;
        while (count < std::min(most, rest.size()) && rest[count] >= '0' && rest[count] <= '9')
            ++count;
        // A failure sticks while scanning goes on, so callers need just one check, MatchedAll, at
        // the end.
        failed |= count < least;
        return Take(count);
    }

    QString OneOf(std::initializer_list<QStringView> words)
    {
        // The first word that fits wins, so an empty word placed last makes the others optional.
        for (const QStringView word : words) {
            if (rest.startsWith(word, Qt::CaseInsensitive))
                return Take(word.size());
        }
        failed = true;
        return {};
    }

    bool MatchedAll() const { return !failed && rest.isEmpty(); }

private:
    // exchange hands back the old view after storing the shortened one, and the piece is cut from
    // that old view.
    QString Take(qsizetype count) { return std::exchange(rest, rest.sliced(count)).first(count).toString(); }

    QStringView rest;
    bool failed = false;
};

std::optional<DateTime> ParseGeneral(const QString& text, DateTime (*fromUtc)(DateTime))
{
    // The branch reset group (?| numbers the date parts 1 to 3 in either order, so one set of
    // group numbers serves both forms.
    static const QRegularExpression form(
        R"(^\s*(?|(\d{4})[-/](\d\d?)[-/](\d\d?)|(\d\d?)[-/](\d\d?)[-/](\d{4})))"
        R"((?:(?:T|\s+)(?<hour>\d\d?):(?<minute>\d\d)(?::(?<second>\d\d)(?:\.(?<fraction>\d+))?)?\s*(?<half>[AP]M)?)"
        R"(\s*(?<zone>Z|(?<sign>[-+])(?<zoneHours>[01]\d):?(?<zoneMinutes>[0-5]\d)?)?)?\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;

    // A group that took no part is empty and reads as 0, so a date without a time means midnight.
    const auto number = [&](auto group) { return match.captured(group).toInt(); };
    const bool yearFirst = match.capturedLength(1) == 4;
    const Fields fields{.year = number(yearFirst ? 1 : 3),
                        .month = number(yearFirst ? 2 : 1),
                        .day = number(yearFirst ? 3 : 2),
                        .hour = number(u"hour"),
                        .minute = number(u"minute"),
                        .second = number(u"second"),
                        .fraction = match.captured(u"fraction"),
                        .halfOfDay = match.captured(u"half")};
    const std::optional<DateTime> time = fields.ToDateTime();
    // Without a zone the fields are returned as written, and fromUtc is not called.
    if (!time || !match.hasCaptured(u"zone"))
        return time;
    const int offset = number(u"zoneHours") * 60 + number(u"zoneMinutes");
    // Taking the offset away gives UTC: 10:00+02:00 becomes 08:00. For Z the offset is 0.
    return fromUtc(time->AddMinutes(match.captured(u"sign") == "-" ? offset : -offset));
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const std::optional<DateTime> time = Fields{year, month, day, hour, minute, second}.ToDateTime();
    if (!time)
        throw std::out_of_range("There is no such date or time of day");
    *this = *time;
}

DateTime DateTime::FromUnixMilliseconds(double milliseconds)
{
    return UnixEpoch().AddMilliseconds(std::trunc(milliseconds));
}

qint64 DateTime::ToUnixMilliseconds() const
{
    return (*this - UnixEpoch()).Ticks() / TimeSpan::TICKS_PER_MILLISECOND;
}

int DateTime::Year() const
{
    return CalendarDay(*this).year();
}

int DateTime::Month() const
{
    return CalendarDay(*this).month();
}

int DateTime::Day() const
{
    return CalendarDay(*this).day();
}

int DateTime::DayOfYear() const
{
    return CalendarDay(*this).dayOfYear();
}

int DateTime::DayOfWeek() const
{
    // QDate counts Monday as 1 to Sunday as 7, and the remainder turns Sunday into 0.
    return CalendarDay(*this).dayOfWeek() % 7;
}

DateTime DateTime::AddMonths(int count) const
{
    // Midnight drops the time of day, so it is added again.
    return Midnight(CalendarDay(*this).addMonths(count)) + TimeOfDay();
}

QString DateTime::ToString() const
{
    return ToString("M/d/yyyy h:mm:ss tt");
}

QString DateTime::ToShortDateString() const
{
    return ToString("M/d/yyyy");
}

QString DateTime::ToString(const QString& pattern) const
{
    Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
    // Padding keeps the leading zeros: 500000 ticks are 0.05 seconds and become "0500000".
    const QString fraction = QString::number(ticks % TimeSpan::TICKS_PER_SECOND).rightJustified(FRACTION_DIGITS, '0');
    QString text;
    for (const QStringView run : Runs(pattern)) {
        const char letter = run.front().toLatin1();
        if (const int* number = fields.Number(letter)) {
            // For h, hours 0 and 12 both give 12, and 13 gives 1. The run length is a minimum
            // width, so "M" still writes 12 in full.
            text += QString::number(letter == 'h' ? (*number + 11) % 12 + 1 : *number).rightJustified(run.size(), '0');
        } else if (letter == 't') {
            text += Hour() < 12 ? "AM" : "PM";
        } else if (letter == 'f' || letter == 'F') {
            // The fraction is cut, not rounded.
            QString digits = fraction.left(run.size());
            while (letter == 'F' && digits.endsWith('0'))
                digits.chop(1);
            // On a whole second "ss.FFF" has no fraction digits left, so the point already written
            // goes too.
            if (digits.isEmpty() && text.endsWith('.'))
                text.chop(1);
            text += digits;
        } else {
            text += run;
        }
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(const QString& text, const QString& pattern)
{
    Scanner scanner(text);
    Fields fields;
    // Dropping the point makes it part of the F run, where it is optional. The changed pattern
    // needs a name because the runs point into it.
    const QString withoutOptionalPoint = QString(pattern).replace(".F", "F");
    for (const QStringView run : Runs(withoutOptionalPoint)) {
        const char letter = run.front().toLatin1();
        // A single letter takes one or two digits, while "MM" takes exactly two and "yyyy" exactly
        // four.
        if (int* number = fields.Number(letter))
            *number = scanner.Digits(run.size(), std::max<qsizetype>(run.size(), 2)).toInt();
        else if (letter == 't')
            fields.halfOfDay = scanner.OneOf({u"AM", u"PM"});
        else if (letter == 'f')
            fields.fraction = scanner.Digits(run.size(), run.size());
        else if (letter == 'F')
            fields.fraction = scanner.OneOf({u".", u""}).isEmpty() ? QString() : scanner.Digits(0, run.size());
        else
            scanner.OneOf({run});
        // Checked here because Fields does not record whether the hour came from h or H, and
        // ToDateTime would accept 15 PM.
        if (letter == 'h' && fields.hour > 12)
            return std::nullopt;
    }
    const std::optional<DateTime> time = scanner.MatchedAll() ? fields.ToDateTime() : std::nullopt;
    // The Z is also a literal that the text must contain.
    return time && pattern.endsWith('Z') ? DeviceClock::ToLocal(*time) : time;
}

std::optional<DateTime> DateTime::Parse(const QString& text)
{
    return ParseGeneral(text, DeviceClock::ToLocal);
}

std::optional<DateTime> DateTime::ParseUtc(const QString& text)
{
    return ParseGeneral(text, [](DateTime utc) { return utc; });
}
