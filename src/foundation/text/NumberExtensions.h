#pragma once

#include <QString>

namespace IntExtension {

// A stored flag is true only when it is exactly 1.
constexpr bool Bool(int value)
{
    return value == 1;
}

// Unlike std::clamp it accepts crossed bounds: the lower one is tested first.
constexpr int Clamp(int value, int min, int max)
{
    return value < min ? min : value > max ? max : value;
}

} // namespace IntExtension

namespace BoolExtension {

constexpr int Int(bool value)
{
    return value ? 1 : 0;
}

} // namespace BoolExtension

namespace StringExtension {

bool IsInt(const QString& text);
bool IsFloat(const QString& text);
bool IsDouble(const QString& text);

// These throw std::invalid_argument for a text that is no such number, except that `Double` reads "" as 0.
int Int(const QString& text);
float Float(const QString& text);
double Double(const QString& text);

} // namespace StringExtension

namespace ShortNumberConverter {

// 999, 1k, 12.3k, 4.5B. The decimal is cut, not rounded.
QString FloatToString(double value);
// Coins as dollars, shorter as they grow: $98.76, $1,234, $12.3k.
QString CoinsToCash(double coins);

} // namespace ShortNumberConverter
