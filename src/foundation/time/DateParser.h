#pragma once

#include "platform/time/DateTime.h"

// Reads every stored or received date text. Where a text could be either, the month comes before the day.
namespace DateParser {

// An unreadable text is logged and gives the minimum date, which callers take for long ago.
DateTime Parse(const QString& text);
std::optional<DateTime> TryParse(const QString& text);

} // namespace DateParser
