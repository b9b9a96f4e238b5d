#pragma once

#include <QString>

// Keeps English and German abuse out of the names that other players see.
namespace BadWordFilter {

// Ignores case and accents, and sees through digits and signs that stand for letters.
bool Contains(const QString& text);
// Also looks at the name without its blanks, and without anything but ASCII letters and digits.
bool RejectsName(const QString& name);

} // namespace BadWordFilter
