#pragma once

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DateTime.h"
#include "progression/goals/Goal.h"

// A reward that grows with the player's balance.
struct RewardBand {
    double share;
    double minimum;
    double maximum;

    // Whole coins, for the balance of this moment.
    double Coins() const;
};

// A preference as `Name()` and `SetName(value)`.
// clang-format off
#define STORED_INT(Name, KEY)                                                                                          \
    static int Name() { return Prefs::GetInt(PlayerPrefKeys::KEY); }                                                   \
    static void Set##Name(int value) { Prefs::SetInt(PlayerPrefKeys::KEY, value); }
#define STORED_FLAG(Name, KEY)                                                                                         \
    static bool Name() { return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::KEY)); }                              \
    static void Set##Name(bool value) { Prefs::SetInt(PlayerPrefKeys::KEY, BoolExtension::Int(value)); }
#define STORED_DAY(Name, KEY)                                                                                          \
    static DateTime Name() { return StoredDay(PlayerPrefKeys::KEY); }                                                  \
    static void Set##Name(DateTime day) { Prefs::SetString(PlayerPrefKeys::KEY, day.ToShortDateString()); }
// clang-format on

// What the daily goals keep in the preferences, and the day's budget.
class GoalGlobals {
public:
    // Over the player's lifetime.
    static int GoalsCompleted() { return Prefs::GetInt(PlayerPrefKeys::GOALS_COMPLETED); }
    static void SetGoalsCompleted(int count);
    static inline Event<int> OnGoalsCompletedChanged;

    // New goals, rebuilt from the stored list, less its unreadable entries. They count for as long as they live.
    static QList<GoalPtr> ActiveGoals();
    static void SaveActiveGoals(const QString& data, bool force);
    static bool AnyGoalUnseen();

    // Each new goal spends a token; a video turns one of its own tokens into one for a goal.
    STORED_INT(GoalTokens, GOAL_TOKENS)
    STORED_INT(WatchAdsTokens, GOAL_WATCH_AD_TOKENS)
    STORED_DAY(LastGeneratedTokens, GOALS_LAST_GENERATED_TOKENS)
    STORED_DAY(LastRerollGoal, LAST_REROLL_GOAL)
    // The video card takes up one of the three places.
    STORED_FLAG(AdModuleIsActive, GOAL_WATCH_AD_IS_ACTIVE)
    STORED_FLAG(RemovedTwoPairGoal, REMOVED_TWOPAIR_GOAL)
    // A high spender has accepted the extra goals that others earn with videos.
    STORED_FLAG(HasSeenWhalePopup, HAS_SEEN_WHALE_GOAL_POPUP)
    // The reward for finishing the whole day; 0 until it is fixed.
    STORED_INT(AllGoalsReward, ALL_GOALS_REWARD)
    STORED_FLAG(FinalClaimMade, FINAL_CLAIM_MADE)

    struct Budget {
        int DailyGoalTokens;
        int DailyWatchAdTokens;
    };
    // Settled by the first call, for as long as the game runs.
    static Budget DailyBudget();
    static void RefillTokens();
    static bool IsHighSpender();
    static bool AdditionalGoalTokensUnlocked() { return HasSeenWhalePopup() && IsHighSpender(); }

    static bool WatchAdForGoalAvailable();
    static bool AllGoalsCompleted();

    static DateTime Today();
    static bool LiesADayBack(DateTime day) { return day.AddDays(1) <= Today(); }
    // The stored one; 0 when it cannot be read.
    static double Balance();

private:
    // A day that was never stored becomes yesterday.
    static DateTime StoredDay(const char* key);
};

#undef STORED_INT
#undef STORED_FLAG
#undef STORED_DAY
