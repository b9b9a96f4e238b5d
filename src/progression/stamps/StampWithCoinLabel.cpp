/*
 * Builds a stamp's label by cutting a comma-grouped number down to at most three digits and a
 * suffix.
 */
#include "progression/stamps/StampWithCoinLabel.h"

#include "platform/text/Format.h"

#include <array>

namespace {

// By the number of thousands separators.
constexpr std::array NUMBER_SYMBOL{"", "k", "m", "b", "t", "Qa", "Qi", "Sx", "Sp", " Oc"};

QString ShortAmount(double coins)
{
    const QString grouped = Format::N0(Format::RoundHalfEven(coins));
    const auto separators = static_cast<size_t>(grouped.count(','));
    // 12,500 gives "12,5" and so 12.5k; 125,000 gives "125,", which loses its comma and becomes
    // 125k. Digits are cut, not rounded: 7,999 reads 7.99k.
    QString digits = grouped.left(4);
    if (digits.endsWith(','))
        digits.chop(1);
    return digits.replace(',', '.') + NUMBER_SYMBOL[std::min(separators, NUMBER_SYMBOL.size() - 1)];
}

} // namespace

QString StampWithCoinLabel::Text(double coins)
{
    return coins == 0 ? "FREE" : ShortAmount(coins) + "<sprite=0>";
}
