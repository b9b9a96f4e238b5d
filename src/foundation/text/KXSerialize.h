#pragma once

#include "platform/text/Format.h"

#include <QStringList>

#include <concepts>
#include <ranges>

// Values as one line of text: records of fields between ";", and lists of items between ",". Fields go by position,
// and nothing is escaped.
namespace KXSerialize {

template <class T>
concept Field = std::same_as<T, QString> || std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double>;

inline QString ToText(const QString& value)
{
    return value;
}
inline QString ToText(int value)
{
    return QString::number(value);
}
inline QString ToText(float value)
{
    return Format::Float(value);
}
inline QString ToText(double value)
{
    return Format::Double(value);
}

template <class T>
concept Writable = requires(T value)
{
    ToText(value);
};

// No separator is written before the first text that is not empty, so leading empty fields vanish.
template <Writable... Values>
QString AppendSerialize(QString appendTo, const Values&... values)
{
    for (const QString& text : std::initializer_list<QString>{ToText(values)...})
        appendTo += appendTo.isEmpty() ? text : ';' + text;
    return appendTo;
}

template <Writable... Values>
QString Serialize(const Values&... values)
{
    return AppendSerialize({}, values...);
}

// A list. Empty texts are left out.
template <std::ranges::range List>
requires Field<std::ranges::range_value_t<List>> QString Serialize(const List& list, const QString& delimiter)
{
    QStringList items;
    for (const auto& value : list)
        items.append(ToText(value));
    items.removeAll(QString());
    return items.join(delimiter);
}

// Empty fields are kept, but an empty text has none.
inline QStringList DeserializeToFields(const QString& text, QChar delimiter)
{
    return text.isEmpty() ? QStringList() : text.split(delimiter);
}

// An empty text is 0. Nothing when the text is no such number.
template <Field T>
std::optional<T> DeserializeField(const QString& text)
{
    if (text.isEmpty())
        return T{};
    if constexpr (std::same_as<T, QString>) {
        return text;
    } else if constexpr (std::same_as<T, int>) {
        return Format::ParseInt(text);
    } else {
        const std::optional<double> number = Format::ParseDouble(text);
        if (!number || std::abs(*number) > std::numeric_limits<T>::max())
            return std::nullopt;
        return static_cast<T>(*number);
    }
}

// Nothing when any item is unreadable: the caller logs that and drops the record.
template <Field T>
std::optional<QList<T>> DeserializeListField(const QString& text)
{
    QList<T> values;
    for (const QString& item : DeserializeToFields(text, ',')) {
        const std::optional<T> value = DeserializeField<T>(item);
        if (!value)
            return std::nullopt;
        values.append(*value);
    }
    return values;
}

} // namespace KXSerialize
