#pragma once

#include <QString>

#include <optional>

// Numbers as text and back, the same under every locale. Shown amounts round half away from zero.
namespace Format {

QString N0(double value);      // 1,235
QString N2(double value);      // 1,234.50
QString Grouped(double value); // the pattern "#,#.##": 1,234.5, and no lone zero, so 0.5 is ".5" and 0 is ""
QString G17(double value);     // every digit, so that a stored number reads back exactly
QString Double(double value);  // the default text: 15 significant digits
QString Float(float value);    // the default text: 7 significant digits
QString Bool(bool value);      // "True" or "False"
QString TwoDigits(qint64 value);

QString Cash(double coins);  // $1,234.50 for 123450 coins
QString Coins(double coins); // 123,450 and the inline coin

QString Countdown(qint64 seconds);         // "26h 03m 04s"
QString CountdownWithDays(qint64 seconds); // "1d 2h 03m ", with its closing blank

// How rewards are rounded: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value, int decimals = 0);

// The first `length` UTF-16 units, or fewer where that would split a character as the reader sees it.
QString Cut(const QString& text, qsizetype length);

QString EscapeUrl(const QString& text);  // a blank becomes "%20"
QString EscapeForm(const QString& text); // a blank becomes "+"

// Blanks around the number are ignored. ParseDouble takes group commas and exponents, but only finite numbers.
std::optional<double> ParseDouble(const QString& text);
std::optional<int> ParseInt(const QString& text);
std::optional<qint64> ParseInt64(const QString& text);

} // namespace Format
