/*
 * Tries the platform's general date parser first and falls back on a fixed list of exact formats,
 * so the list matters only for text that the general parser refuses. Parse is TryParse with a
 * logged warning and a substitute date for callers that cannot handle an empty result.
 */
#include "foundation/time/DateParser.h"

#include "platform/core/Log.h"

namespace {

// The first that matches wins.
constexpr const char* DEFAULT_DATE_TIME_FORMATS[] = {
    "MM/dd/yyyy HH:mm:ss",         "MM/dd/yyyy h:mm:ss tt",
    "MM/dd/yyyy hh:mm:ss tt",      "MM/dd/yyyy",
    "dd/MM/yyyy HH:mm:ss",         "dd/MM/yyyy h:mm:ss tt",
    "dd/MM/yyyy hh:mm:ss tt",      "dd/MM/yyyy",
    "yyyy-MM-ddTHH:mm:ss.FFFFFFZ", "yyyy-MM-ddTHH:mm:ss.FFFFZ",
    "yyyy-MM-ddTHH:mm:ss.FFFZ",    "yyyy-MM-ddTHH:mm:ss.FFZ",
    "yyyy-MM-ddTHH:mm:ssZ",        "yyyy-MM-dd HH:mm:ssZ",
    "yyyy-MM-dd HH:mm:ss.FFFFFF",  "yyyy-MM-dd HH:mm:ss.FFFF",
    "yyyy-MM-dd HH:mm:ss.FFF",     "yyyy-MM-dd HH:mm:ss.FF",
    "yyyy-MM-dd HH:mm:ss",         "yyyy-MM-dd HH:mm.ss.FFFF",
    "yyyy-MM-dd HH:mm.ss.FFF",     "yyyy-MM-dd HH:mm.ss.FF",
    "yyyy-MM-dd HH:mm.ss",
};

} // namespace

DateTime DateParser::Parse(const QString& text)
{
    const std::optional<DateTime> date = TryParse(text);
    if (!date)
        Log::Warning("Could not parse: " + text);
    return date.value_or(DateTime::MinValue());
}

std::optional<DateTime> DateParser::TryParse(const QString& text)
{
    if (const auto date = DateTime::Parse(text))
        return date;
    // Order settles ambiguous text that gets this far: 03/04/2024 fits the month-first and the
    // day-first patterns and becomes March 4, while 25/04/2024 has no valid month 25 and falls
    // through to day-first.
    for (const char* format : DEFAULT_DATE_TIME_FORMATS) {
        if (const auto date = DateTime::ParseExact(text, format))
            return date;
    }
    return std::nullopt;
}
