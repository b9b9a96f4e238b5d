#pragma once

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"

// The day on which the game was first started. An unreadable one counts as long ago.
namespace FirstStart {

inline DateTime FirstStartDate()
{
    return DateParser::Parse(Prefs::GetString(PlayerPrefKeys::FirstStartupDateTime));
}

inline bool IsFirstDay()
{
    return FirstStartDate().Date() == KXTime::Today();
}

// A new player is not offered videos unasked.
inline bool AdOffersHaveBegun()
{
    constexpr double QUIET_DAYS = 10;
    return (KXTime::Today() - FirstStartDate()).TotalDays() > QUIET_DAYS;
}

} // namespace FirstStart
