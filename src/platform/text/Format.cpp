/*
 * Writes numbers as text with fixed separators and reads them back. Amounts pass through Fixed,
 * which takes rounded digits from ScaledDigits and places the point and commas itself, while plain
 * numbers pass through General. The parsers return nullopt for text that is not a number or does
 * not fit the type.
 */
#include "platform/text/Format.h"

#include <QTextBoundaryFinder>
#include <QUrl>

#include <charconv>
#include <cmath>

namespace {

constexpr int DOUBLE_DIGITS = 15;
constexpr int FLOAT_DIGITS = 7;
constexpr int EXACT_DIGITS = 17;
constexpr double COINS_PER_DOLLAR = 100;

QString General(double value, int digits)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise come out as "-0".
    if (value == 0)
        return "0";
    // The longest result, 17 digits with a sign, a point and an exponent such as e-308, takes 24
    // characters.
    char text[32];
    const char* end = std::to_chars(text, std::end(text), value, std::chars_format::general, digits).ptr;
    return QString::fromLatin1(text, end - text).toUpper();
}

// The digits of |value| × 10^decimals as a whole number. It rounds the 15 digits that a double is good for, not the
// binary fraction, so 1.005 gives 101 although the nearest double lies just below it.
QString ScaledDigits(double value, int decimals)
{
    // For 1.005 and two decimals the text is 1.00500000000000e+00, the mantissa 100500000000000
    // and the shift 0 + 2 - 14 = -12. Adding half of 10^12 and dividing by 10^12 gives 101.
    const QString scientific = QString::number(std::abs(value), 'e', DOUBLE_DIGITS - 1);
    const qsizetype mark = scientific.indexOf('e');
    const qint64 mantissa = scientific.left(mark).remove('.').toLongLong();
    const int shift = scientific.mid(mark + 1).toInt() + decimals - (DOUBLE_DIGITS - 1);
    // The value has no digits left to round, so zeros fill the places beyond the fifteenth digit.
    if (shift >= 0)
        return QString::number(mantissa) + QString(shift, '0');
    // The mantissa is below 10^15, so a divisor of 10^16 already gives 0. Capping the power there
    // keeps the result and stops the divisor from overflowing.
    const qint64 divisor = std::llround(std::pow(10.0, std::min(-shift, DOUBLE_DIGITS + 1)));
    return QString::number((mantissa + divisor / 2) / divisor);
}

QString Fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return General(value, DOUBLE_DIGITS);
    const QString digits = ScaledDigits(value, decimals);
    // Leaves at least one digit before the point: 5 with two decimals becomes "005" and then
    // "0.05".
    QString text = digits.rightJustified(decimals + 1, '0');
    const qsizetype point = text.size() - decimals;
    if (decimals > 0)
        text.insert(point, '.');
    // Working leftwards keeps the remaining positions valid, and stopping above 0 avoids a leading
    // comma: 123456 gets one comma, at 3.
    for (qsizetype comma = point - 3; comma > 0; comma -= 3)
        text.insert(comma, ',');
    // A negative value that rounds to zero loses its sign, so -0.001 with two decimals is "0.00".
    return value < 0 && digits != "0" ? '-' + text : text;
}

// The member pointer picks the QString conversion. It clears ok on overflow as well as on bad
// text, so both give nullopt.
template <class Number>
std::optional<Number> Parse(Number (QString::*convert)(bool*, int) const, const QString& text)
{
    bool ok = false;
    const Number value = (text.*convert)(&ok, 10);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

QString Format::N0(double value)
{
    return Fixed(value, 0);
}

QString Format::N2(double value)
{
    return Fixed(value, 2);
}

QString Format::Grouped(double value)
{
    QString text = N2(value);
    if (text.endsWith(".00"))
        text.chop(3);
    else if (text.endsWith('0'))
        text.chop(1);
    // A leading zero means the whole part is zero: "-0.25" becomes "-.25", and "0", left from
    // "0.00", becomes empty.
    if (text.startsWith('0') || text.startsWith("-0"))
        text.remove(text.indexOf('0'), 1);
    return text;
}

QString Format::G17(double value)
{
    return General(value, EXACT_DIGITS);
}

QString Format::Double(double value)
{
    return General(value, DOUBLE_DIGITS);
}

QString Format::Float(float value)
{
    return General(value, FLOAT_DIGITS);
}

QString Format::Bool(bool value)
{
    return value ? "True" : "False";
}

QString Format::TwoDigits(qint64 value)
{
    return QString::number(value).rightJustified(2, '0');
}

QString Format::Cash(double coins)
{
    return '$' + N2(coins / COINS_PER_DOLLAR);
}

QString Format::Coins(double coins)
{
    return N0(coins) + "<sprite=0>";
}

QString Format::Countdown(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    // Hours do not wrap at a day: 90000 seconds gives "25h 00m 00s".
    return QString("%1h %2m %3s").arg(seconds / 3600).arg(TwoDigits(seconds / 60 % 60), TwoDigits(seconds % 60));
}

QString Format::CountdownWithDays(qint64 seconds)
{
    seconds = std::max<qint64>(seconds, 0);
    return QString("%1d %2h %3m ").arg(seconds / 86400).arg(seconds / 3600 % 24).arg(TwoDigits(seconds / 60 % 60));
}

double Format::RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, which by default sends halves to even: 1.25
    // with one decimal becomes 12.5, 12 and then 1.2.
    return std::nearbyint(value * scale) / scale;
}

QString Format::Cut(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(length);
    // When the first character alone is longer than the limit, the previous boundary is 0 and the
    // result is empty.
    return text.left(characters.isAtBoundary() ? characters.position() : characters.toPreviousBoundary());
}

QString Format::EscapeUrl(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Format::EscapeForm(const QString& text)
{
    // A plus sign in the text is already "%2B" here, so it stays distinct from a blank.
    return EscapeUrl(text).replace("%20", "+");
}

std::optional<double> Format::ParseDouble(const QString& text)
{
    bool ok = false;
    const double value = QString(text).remove(',').toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<int> Format::ParseInt(const QString& text)
{
    return Parse<int>(&QString::toInt, text);
}

std::optional<qint64> Format::ParseInt64(const QString& text)
{
    return Parse<qint64>(&QString::toLongLong, text);
}
