/*
 * Ties each kind of goal to the events that advance it. Each subclass adds its listeners in
 * `OnInitialize`, takes them off in `RemoveListeners`, and passes what it hears to `Count`. Coin
 * goals also work out their target in `OnStarted`, from the balance at that moment, whereas the
 * others keep the one from their template.
 */
#include "progression/goals/GoalKinds.h"

#include "backend/statistics/StatsAccessor.h"
#include "progression/goals/GoalGlobals.h"
#include "wallet/CoinHandler.h"
#include "wallet/TableState.h"

namespace {

// By `CardCombinationGoal`.
constexpr QLatin1String COMBINATION_NAMES[] = {CardCombination::TWO_PAIR, CardCombination::THREE_OF_A_KIND,
                                               CardCombination::STRAIGHT, CardCombination::FLUSH,
                                               CardCombination::FULL_HOUSE};

} // namespace

CoinGoal::CoinGoal(const GoalTemplate& model, Event<double>& singleHand, Event<double>& multiHand)
    : Goal(model), minAmount(model.minAmount.value_or(CoinHandler::StartingBlance)), sources{&singleHand, &multiHand}
{}

void CoinGoal::OnStarted()
{
    Goal::OnStarted();
    // For 5 percent with a least amount of 500, a balance of 20000 gives 1000, and a balance of
    // 200 counts as 500 and gives 25.
    RequiredSteps = std::max(minAmount, GoalGlobals::Balance()) * model.percentage / 100;
}

void CoinGoal::OnInitialize()
{
    for (Event<double>* source : sources)
        source->AddListener(this, &CoinGoal::Count);
}

void CoinGoal::RemoveListeners()
{
    for (Event<double>* source : sources)
        source->RemoveListeners(this);
}

BetX::BetX(const GoalTemplate& model) : CoinGoal(model, GameCoreState::OnDidBet, GameCoreMultiState::OnDidBet)
{
    minAmount = std::trunc(minAmount);
}

void BetX::OnStarted()
{
    CoinGoal::OnStarted();
    // Here the least amount also bounds the target itself, so the 25 from a small balance becomes
    // 500.
    RequiredSteps = std::max(minAmount, RequiredSteps);
}

WinX::WinX(const GoalTemplate& model) : CoinGoal(model, GameCoreState::OnDidWin, GameCoreMultiState::OnDidWin) {}

void PlayXHands::OnInitialize()
{
    StatsAccessor::OnHandPlayed.AddListener(this, &PlayXHands::Count);
}

void PlayXHands::RemoveListeners()
{
    StatsAccessor::OnHandPlayed.RemoveListeners(this);
}

void HitCardCombination::OnInitialize()
{
    StatsAccessor::OnHitCardCombination.AddListener(this, &HitCardCombination::HitCombination);
}

void HitCardCombination::RemoveListeners()
{
    StatsAccessor::OnHitCardCombination.RemoveListeners(this);
}

void HitCardCombination::HitCombination(const CardCombination& cardCombination)
{
    // The array is indexed by the enumerator, so its order must follow `CardCombinationGoal`:
    // `FullHouse` is 4 and picks the fifth name.
    Count(cardCombination.GetName() == COMBINATION_NAMES[static_cast<int>(model.combination)] ? 1 : 0);
}
