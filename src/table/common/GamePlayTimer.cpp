/*
 * Measures stretches of play and adds each to the stored total; lost focus, the opening statistics
 * popup and destruction all close a stretch.
 */
#include "table/common/GamePlayTimer.h"

#include "backend/statistics/StatsAccessor.h"
#include "backend/statistics/StatsPopupUI.h"
#include "platform/time/DeviceClock.h"

void GamePlayTimer::SetStartTime()
{
    Log::Info("Timer SetStartTime");
    startTime = DeviceClock::UtcNow();
}

void GamePlayTimer::SetEndTime()
{
    // No stretch is open if focus was lost before the table is destroyed, and the time is counted
    // already.
    if (!startTime)
        return;
    const TimeSpan period = DeviceClock::UtcNow() - *startTime;
    startTime.reset();
    // The player may have set the clock back.
    const TimeSpan total = StatsAccessor::TotalGameplayTime() + std::max(period, TimeSpan());
    StatsAccessor::SetTotalGameplayTime(total);
    Log::Info("Timer Total Gameplay Time = " + total.ToClockString());
}

void GamePlayTimer::OnStart()
{
    SetStartTime();
    StatsPopupUI::OnOpen.AddListener(this, [this] {
        // Brings the total up to date as the popup opens, then goes on measuring.
        SetEndTime();
        SetStartTime();
    });
}

void GamePlayTimer::OnFocus(bool hasFocus)
{
    if (hasFocus)
        SetStartTime();
    else
        SetEndTime();
}
