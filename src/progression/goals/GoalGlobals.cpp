/*
 * Keeps the state of the daily goals in the preferences and answers questions about it. The stored
 * values are read afresh on each call, whereas the day's budget is fixed on first use. The goals
 * are stored as one string with ';' between entries, which `GoalsContainer` writes and gets back
 * as new goals.
 */
#include "progression/goals/GoalGlobals.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/text/KXSerialize.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/core/Log.h"
#include "progression/goals/GoalGenerator.h"
#include "progression/goals/GoalsContainer.h"
#include "services/analytics/FirebaseEventCreator.h"

namespace {

// Both budgets add up to 8, so the generator's switch to harder goals comes after the same number
// of goals.
constexpr GoalGlobals::Budget USUAL_BUDGET{6, 2};
constexpr GoalGlobals::Budget HIGH_SPENDER_BUDGET{8, 0};

QList<StoredGoal> StoredGoals()
{
    QList<StoredGoal> goals;
    for (const QString& entry : KXSerialize::DeserializeToFields(Prefs::GetString(PlayerPrefKeys::GOALS), ';')) {
        if (const std::optional<StoredGoal> goal = StoredGoal::Parse(entry))
            goals.append(*goal);
        else if (!entry.isEmpty())
            Log::Warning("Dropped an unreadable stored goal: " + entry);
    }
    return goals;
}

} // namespace

double RewardBand::Coins() const
{
    // With a share of 0.1 and limits of 50 and 500, a balance of 2000 gives 200 and one of 100
    // gives 50. `minimum` must not exceed `maximum`, or `std::clamp` is undefined.
    return Format::RoundHalfEven(std::clamp(share * GoalGlobals::Balance(), minimum, maximum));
}

void GoalGlobals::SetGoalsCompleted(int count)
{
    Prefs::SetInt(PlayerPrefKeys::GOALS_COMPLETED, count);
    OnGoalsCompletedChanged.Invoke(count);
}

QList<GoalPtr> GoalGlobals::ActiveGoals()
{
    QList<GoalPtr> goals;
    std::ranges::transform(StoredGoals(), std::back_inserter(goals), &Goal::Deserialize);
    return goals;
}

void GoalGlobals::SaveActiveGoals(const QString& data, bool force)
{
    Prefs::SetString(PlayerPrefKeys::GOALS, data);
    PlayFabHandler::SaveDataToCloud(force);
}

bool GoalGlobals::AnyGoalUnseen()
{
    // An empty list has nothing unseen, as `all_of` is true for it.
    return !std::ranges::all_of(StoredGoals(), &StoredGoal::wasSeen);
}

GoalGlobals::Budget GoalGlobals::DailyBudget()
{
    // Extra goals that are accepted after this first call take effect at the next start of the
    // game.
    static const Budget budget = AdditionalGoalTokensUnlocked() ? HIGH_SPENDER_BUDGET : USUAL_BUDGET;
    return budget;
}

void GoalGlobals::RefillTokens()
{
    SetGoalTokens(DailyBudget().DailyGoalTokens);
    SetWatchAdsTokens(DailyBudget().DailyWatchAdTokens);
}

bool GoalGlobals::IsHighSpender()
{
    return PlayFabSegments::CurrentPurchaseSegment() > PurchaseSegment::MiniWhale;
}

bool GoalGlobals::WatchAdForGoalAvailable()
{
    if (GoalsContainer::UnclaimedGoals().size() >= GoalGenerator::MaxGoalsAmount)
        return false;
    // The first video is offered early, for the day's fourth goal; the rest come when the goals have run out.
    const bool onlyFirstGoalsGiven = GoalTokens() == USUAL_BUDGET.DailyGoalTokens - GoalGenerator::MaxGoalsAmount &&
                                     WatchAdsTokens() == USUAL_BUDGET.DailyWatchAdTokens;
    // On the usual budget the early offer comes at 6 - 3 = 3 tokens with both videos left. A
    // budget of 8 and 0 meets neither condition, having no videos.
    return onlyFirstGoalsGiven || (GoalTokens() <= 0 && WatchAdsTokens() > 0);
}

bool GoalGlobals::AllGoalsCompleted()
{
    return GoalTokens() <= 0 && WatchAdsTokens() <= 0 && GoalsContainer::ActiveGoals().isEmpty();
}

DateTime GoalGlobals::Today()
{
    return KXTime::Today();
}

double GoalGlobals::Balance()
{
    return FirebaseEventCreator::CoinBalance();
}

DateTime GoalGlobals::StoredDay(const char* key)
{
    // Yesterday already passes `LiesADayBack`, so a new player gets the first tokens at the first
    // generation.
    if (Prefs::GetString(key).isEmpty())
        Prefs::SetString(key, Today().AddDays(-1).ToShortDateString());
    return DateParser::Parse(Prefs::GetString(key));
}
