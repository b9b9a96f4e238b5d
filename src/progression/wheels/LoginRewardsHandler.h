#pragma once

#include "platform/time/DateTime.h"

// When the daily wheel may be spun: once in each calendar day, and only online.
class LoginRewardsHandler {
public:
    static constexpr int MaxDay = 21;

    static DateTime Today();
    static bool InternetReachable();

    // Yesterday, for a player who has never claimed.
    static DateTime LastClaimedDay();
    static void SetLastClaimedDay(DateTime day);
    static bool HasClaimedToday() { return LastClaimedDay().Date() >= Today(); }
    static bool CanClaimReward() { return InternetReachable() && !HasClaimedToday(); }
    // No day was missed since the last claim. New Year's Day forgives any gap.
    static bool StreakContinues();

    // Counts the claims from 1 to `MaxDay`, round and round. It decides no amount.
    static int CurDay();
    static void SetCurDay(int day);
    static bool DidClaimLastAndWaitingForRefresh() { return CurDay() == 1 && !CanClaimReward(); }

    static void ClaimDay();
};
