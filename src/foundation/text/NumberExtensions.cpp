#include "foundation/text/NumberExtensions.h"

#include "foundation/text/KXSerialize.h"

#include <stdexcept>

namespace {

template <class T>
bool Reads(const QString& text)
{
    return !text.isEmpty() && KXSerialize::DeserializeField<T>(text);
}

template <class T>
T Read(const QString& text)
{
    if (!Reads<T>(text))
        throw std::invalid_argument("Not a number: " + text.toStdString());
    return *KXSerialize::DeserializeField<T>(text);
}

} // namespace

bool StringExtension::IsInt(const QString& text)
{
    return Reads<int>(text);
}

bool StringExtension::IsFloat(const QString& text)
{
    return Reads<float>(text);
}

bool StringExtension::IsDouble(const QString& text)
{
    return Reads<double>(text);
}

int StringExtension::Int(const QString& text)
{
    return Read<int>(text);
}

float StringExtension::Float(const QString& text)
{
    return Read<float>(text);
}

double StringExtension::Double(const QString& text)
{
    return text.isEmpty() ? 0 : Read<double>(text);
}

QString ShortNumberConverter::FloatToString(double value)
{
    static constexpr std::array NUMBER_SYMBOL{"k", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", " Oc"};
    constexpr qsizetype GROUP_LENGTH = 4; // a comma and three digits

    // The amount is rounded to whole coins (halves to even) and then cut, digit by digit, so 12,999,995 reads 12.9M.
    // It stays a double: a float's seven digits would turn 4.5B into 4.4B, and rounding to them would make 13M.
    QString text = Format::N0(std::nearbyint(value));

    QString ending;
    for (const char* symbol : NUMBER_SYMBOL) {
        if (!text.contains(','))
            break;
        const QChar tenths = text[text.size() - GROUP_LENGTH + 1];
        text.chop(GROUP_LENGTH);
        ending = (tenths == '0' ? QString() : QString('.') + tenths) + symbol;
    }
    return text + ending;
}

QString ShortNumberConverter::CoinsToCash(double coins)
{
    const double dollars = coins / 100;
    return '$' + (dollars >= 10'000 ? FloatToString(dollars)
                  : dollars > 100   ? Format::N0(dollars)
                                    : Format::N2(dollars));
}
