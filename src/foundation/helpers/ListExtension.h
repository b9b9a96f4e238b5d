/*
 * Generic helpers for lists and enumerations. Most of them return a new value and leave their
 * argument alone; the array helpers at the end change the list they are given. Random picks go
 * through `RandomIndex`, and a random enumeration value is a random element of the sorted value
 * list.
 */
#pragma once

#include "platform/core/Log.h"
#include "platform/device/Random.h"

#include <QList>
#include <QMetaEnum>

#include <algorithm>
#include <ranges>
#include <set>

namespace ListExtension {

template <class List>
std::ranges::range_value_t<List> AtIndexOrDefault(const List& list, qsizetype index)
{
    // A negative or too large index gives a value-initialised element: 0 for a number, null for a
    // pointer.
    return index >= 0 && index < std::ssize(list) ? list[index] : std::ranges::range_value_t<List>{};
}

template <class List>
List DeepCopy(const List& list)
{
    // Copies the container only: elements that are pointers still point to the same objects.
    return list;
}

// The list must not be empty.
template <class List>
int RandomIndex(const List& list)
{
    return Random::Range(0, static_cast<int>(std::size(list)));
}

template <class List>
std::ranges::range_value_t<List> RandomElement(const List& list)
{
    return list[RandomIndex(list)];
}

template <class List>
List Shuffle(List list)
{
    // Each round fixes the last open place with an element drawn from the first n, itself
    // included. Leaving itself out would make some orders impossible.
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
        std::swap(list[n - 1], list[Random::Range(0, n)]);
    return list;
}

// A view of the list, which must outlive it.
template <class List>
auto SkipLast(const List& list, qsizetype count)
{
    // A count beyond the size gives an empty view rather than a negative length.
    return std::views::take(list, std::max<qsizetype>(0, std::ssize(list) - count));
}

} // namespace ListExtension

namespace LinqExtension {

// The first element of each key, in order.
template <class List, class KeyOf>
List DistinctBy(const List& list, KeyOf keyOf)
{
    // Keys are stored by value, even if `keyOf` returns a reference, and must be ordered by <.
    std::set<std::decay_t<std::invoke_result_t<KeyOf, std::ranges::range_value_t<List>>>> seen;
    List distinct;
    for (const auto& element : list) {
        if (seen.insert(std::invoke(keyOf, element)).second)
            distinct.push_back(element);
    }
    return distinct;
}

} // namespace LinqExtension

// For enumerations declared with Q_ENUM.
namespace EnumExtension {

template <class Enum>
QList<Enum> GetValues()
{
    const QMetaEnum type = QMetaEnum::fromType<Enum>();
    QList<Enum> values;
    // Two names for one number give two entries, which also doubles that value's chance in
    // `RandomEnumValue`.
    for (int i = 0; i < type.keyCount(); ++i)
        values.append(static_cast<Enum>(type.value(i)));
    std::ranges::sort(values);
    return values;
}

template <class Enum>
Enum RandomEnumValue()
{
    return ListExtension::RandomElement(GetValues<Enum>());
}

} // namespace EnumExtension

namespace ArrayHelper {

template <class T>
T AddArrayElement(QList<T>& array, T element = {})
{
    // The caller gets a copy, so later changes to a returned value do not reach the array.
    array.append(element);
    return element;
}

template <class T>
void DeleteArrayElement(QList<T>& array, qsizetype index)
{
    if (index >= 0 && index < array.size())
        array.removeAt(index);
    else
        Log::Warning("invalid index in DeleteArrayElement: " + QString::number(index));
}

} // namespace ArrayHelper
