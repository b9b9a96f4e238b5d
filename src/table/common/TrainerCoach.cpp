/*
 * Starts a routine that rates the dealt hand, and keeps its result until the player's holds are
 * known as well. TrainerDone and HandEnded may come in either order: each stores its half and
 * calls JudgeWhenReady, which goes on only when both are there. HandDealt begins by forgetting
 * both halves, so that a verdict does not mix two hands.
 */
#include "table/common/TrainerCoach.h"

#include "backend/statistics/StatsAccessor.h"
#include "table/common/Dealer.h"
#include "wallet/TableState.h"

namespace {

constexpr float TOLERANCE = 0.075F;
constexpr float TOLERANCE_WITH_TWO_WILDS = 0.1F;
// Below this average pay a hand is so poor that throwing all of it away is never a mistake.
constexpr float HOPELESS_PAY = 0.14F;

} // namespace

bool TrainerCoach::IsSwitchedOn()
{
    return Prefs::GetInt(PlayerPrefKeys::TrainerActive) == 1 && !TableState::isTournament;
}

void TrainerCoach::HandDealt(const Dealer& dealer, const Paytable& paytable, int bet)
{
    // Done even with the trainer switched off, since an old routine could otherwise still deliver
    // its rating.
    Forget();
    if (!IsSwitchedOn())
        return;
    OnStarted.Invoke();
    dealt = dealer.Cards();
    const Callback<TrainerResult> onDone{&table, [this](const TrainerResult& rated) { TrainerDone(rated); }};
    rating = table.StartRoutine(Trainer::checkOdds(dealer.Undealt(), dealt, paytable, bet, onDone));
}

void TrainerCoach::HandEnded(const HoldPattern& holds)
{
    playerHolds = holds;
    JudgeWhenReady();
}

void TrainerCoach::Forget()
{
    rating.Stop();
    result.reset();
    playerHolds.reset();
}

bool TrainerCoach::IsGoodEnough(const TrainerResult& result, const HoldPattern& holds, int wildCardsDealt)
{
    const int best = result.Best().credits;
    const int missed = best - result.CreditsFor(holds);
    // Returning here also avoids a division by zero when the best hold and the player's are both
    // worth 0.
    if (missed == 0)
        return true;
    // With a best of 1000, a hold worth 930 misses 70, a share of 0.07, which passes. One worth
    // 910 gives 0.09, which is tolerated only with exactly two wild cards dealt.
    const float share = static_cast<float>(missed) / static_cast<float>(best);
    Log::Info(QString("trainerCredits: %1 playerCredits: %2 -> %3 CREDIT DIFFERENCE: %4")
                  .arg(best)
                  .arg(best - missed)
                  .arg(missed)
                  .arg(share));
    return share <= (wildCardsDealt == 2 ? TOLERANCE_WITH_TWO_WILDS : TOLERANCE) ||
           (holds == HoldPattern{} && Trainer::winPerc < HOPELESS_PAY);
}

void TrainerCoach::TrainerDone(const TrainerResult& rated)
{
    OnRated.Invoke();
    result = rated;
    JudgeWhenReady();
}

void TrainerCoach::JudgeWhenReady()
{
    if (!result || !playerHolds || !IsSwitchedOn())
        return;
    Verdict verdict;
    verdict.isOptimal =
        IsGoodEnough(*result, *playerHolds, static_cast<int>(std::ranges::count_if(dealt, &Card::IsWild)));
    for (int position = 0; position < HAND_SIZE; ++position) {
        if (result->Best().hold[position])
            verdict.bestHold[position] = dealt[position];
    }
    if (verdict.isOptimal)
        StatsAccessor::SetTrainerOptimalChoices(StatsAccessor::TrainerOptimalChoices() + 1);
    OnVerdict.Invoke(verdict);
}
