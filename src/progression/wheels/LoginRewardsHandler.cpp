/*
 * Keeps the daily wheel's claim record in two preferences, the day of the last claim and a
 * counter. The reads supply defaults where nothing is stored, so a new player can claim at once.
 * `ClaimDay` then moves both on and adds one to the claims statistic.
 */
#include "progression/wheels/LoginRewardsHandler.h"

#include "backend/statistics/StatsAccessor.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"

DateTime LoginRewardsHandler::Today()
{
    return KXTime::Today();
}

bool LoginRewardsHandler::InternetReachable()
{
    return KXNetwork::InternetReachable;
}

DateTime LoginRewardsHandler::LastClaimedDay()
{
    const QString stored = Prefs::GetString(PlayerPrefKeys::DAILY_REWARD_LASTDAY);
    return stored.isEmpty() ? Today().AddDays(-1) : DateParser::Parse(stored);
}

void LoginRewardsHandler::SetLastClaimedDay(DateTime day)
{
    Prefs::SetString(PlayerPrefKeys::DAILY_REWARD_LASTDAY, day.ToShortDateString());
}

bool LoginRewardsHandler::StreakContinues()
{
    const DateTime last = LastClaimedDay();
    const DateTime today = Today();
    // Day numbers restart each year, hence the year test. After a claim on day 40, day 41
    // continues the streak and day 42 does not.
    return today.DayOfYear() == 1 || (today.Year() == last.Year() && today.DayOfYear() <= last.DayOfYear() + 1);
}

int LoginRewardsHandler::CurDay()
{
    return std::clamp(Prefs::GetInt(PlayerPrefKeys::DAILY_REWARD_COUNTER, 1), 1, MaxDay);
}

void LoginRewardsHandler::SetCurDay(int day)
{
    // The claim after day 21 asks for 22, which becomes 1 and starts the next round.
    Prefs::SetInt(PlayerPrefKeys::DAILY_REWARD_COUNTER, day >= 1 && day <= MaxDay ? day : 1);
}

void LoginRewardsHandler::ClaimDay()
{
    SetCurDay(CurDay() + 1);
    SetLastClaimedDay(Today());
    StatsAccessor::SetDailyRewardsClaimed(StatsAccessor::DailyRewardsClaimed() + 1);
}
