/*
 * Turns counts of a unit into ticks, and ticks into stored text and back. Counts are bounded and
 * rounded on the way in, while text must match one pattern as a whole or is refused. ToString sets
 * the sign, days and fraction around ToClockString, and Parse reads that form.
 */
#include "platform/time/TimeSpan.h"

#include "platform/text/Format.h"

#include <QRegularExpression>

#include <cmath>

namespace {

// Longer than the whole calendar, yet short enough that adding it to a date cannot overflow.
constexpr qint64 LONGEST_DAYS = 4'000'000;
constexpr int FRACTION_DIGITS = 7;

} // namespace

TimeSpan TimeSpan::From(double count, qint64 unit)
{
    // NaN would come through the clamp unchanged and has no integer value, so it becomes a zero
    // span.
    if (std::isnan(count))
        return {};
    const auto limit = static_cast<double>(LONGEST_DAYS * TICKS_PER_DAY / unit);
    // Whole units are multiplied as integers: a server date in ticks has more digits than a double holds.
    double whole = 0;
    // Both parts carry the sign of the count: -1.5 seconds gives -10'000'000 and -5'000'000 ticks,
    // together -15'000'000.
    const double fraction = std::modf(std::clamp(count, -limit, limit), &whole);
    return TimeSpan(static_cast<qint64>(whole) * unit + std::llround(fraction * static_cast<double>(unit)));
}

QString TimeSpan::ToString() const
{
    QString text = ticks < 0 ? "-" : "";
    if (Days() != 0)
        text += QString::number(std::abs(Days())) + '.';
    text += ToClockString();
    if (const qint64 fraction = std::abs(ticks % TICKS_PER_SECOND))
        text += '.' + QString::number(fraction).rightJustified(FRACTION_DIGITS, '0');
    return text;
}

std::optional<TimeSpan> TimeSpan::Parse(const QString& text)
{
    static const QRegularExpression form(
        R"(^\s*(-)?(?:(\d{1,7})\.)?([01]?\d|2[0-3]):([0-5]?\d)(?::([0-5]?\d)(?:\.(\d{1,7}))?)?\s*$)");
    const QRegularExpressionMatch match = form.match(text);
    const auto number = [&](int group) { return match.captured(group).toLongLong(); };
    if (!match.hasMatch() || number(2) > LONGEST_DAYS)
        return std::nullopt;
    // Groups that took no part in the match count as 0. The fraction is padded on the right, so
    // ".5" becomes 5'000'000 ticks, half a second, and not 5.
    const TimeSpan span(number(2) * TICKS_PER_DAY + number(3) * TICKS_PER_HOUR + number(4) * TICKS_PER_MINUTE +
                        number(5) * TICKS_PER_SECOND + match.captured(6).leftJustified(FRACTION_DIGITS, '0').toInt());
    return match.hasCaptured(1) ? -span : span;
}

QString TimeSpan::ToClockString() const
{
    const auto digits = [](int part) { return Format::TwoDigits(std::abs(part)); };
    return digits(Hours()) + ':' + digits(Minutes()) + ':' + digits(Seconds());
}
