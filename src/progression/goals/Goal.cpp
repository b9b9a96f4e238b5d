/*
 * Creates daily goals from templates or stored entries and carries them from first step to claim.
 * Initialize connects a goal to the tables, whose events reach Count through its kind.
 * SetStepsCompleted then announces the progress and, at the target, disconnects the goal and
 * announces its completion. The static events hand out shared pointers, so a goal must be owned by
 * one before it counts or is claimed.
 */
#include "progression/goals/Goal.h"

#include "foundation/helpers/ListExtension.h"
#include "foundation/text/KXSerialize.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "progression/goals/GoalGenerator.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/GoalKinds.h"
#include "progression/goals/GoalsContainer.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "wallet/TableState.h"

namespace {

// By difficulty.
constexpr RewardBand REWARD_BANDS[] = {{0.00005, 100, 1000}, {0.0001, 200, 2000}, {0.0002, 400, 4000}};
constexpr double REWARD_STEP = 100;

const RewardBand& BandOf(const GoalTemplate& model)
{
    // The difficulty's numeric value is the index, so it must stay within 0 to 2 and keep the
    // order of the table.
    return REWARD_BANDS[static_cast<int>(model.difficulty)];
}

} // namespace

std::optional<StoredGoal> StoredGoal::Parse(const QString& entry)
{
    const std::optional<QList<double>> fields = KXSerialize::DeserializeListField<double>(entry);
    if (!fields)
        return std::nullopt;
    // The positions are those written by Serialize: id, steps, target, claimed, seen, seen
    // finished, reward. A flag is true only for exactly 1.
    const auto field = [&](int index) { return ListExtension::AtIndexOrDefault(*fields, index); };
    for (const GoalTemplate& model : GoalObjectsContainer::AllGoals()) {
        if (model.Id == field(0))
            return StoredGoal{&model, field(1), field(2), field(3) == 1, field(4) == 1, field(5) == 1, field(6)};
    }
    return std::nullopt;
}

GoalPtr Goal::Instantiate(const GoalTemplate& model)
{
    switch (model.kind) {
    case GoalKind::BetX:
        return std::make_shared<BetX>(model);
    case GoalKind::WinX:
        return std::make_shared<WinX>(model);
    case GoalKind::PlayXHands:
        return std::make_shared<PlayXHands>(model);
    case GoalKind::HitCardCombination:
        return std::make_shared<HitCardCombination>(model);
    }
    // A new kind needs its own case above, as reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

GoalPtr Goal::Deserialize(const StoredGoal& stored)
{
    GoalPtr goal = Instantiate(*stored.model);
    goal->stepsCompleted = stored.stepsCompleted;
    goal->RequiredSteps = stored.requiredSteps;
    goal->WasClaimed = stored.wasClaimed;
    goal->WasSeen = stored.wasSeen;
    goal->WasSeenFinished = stored.wasSeenFinished;
    goal->reward = stored.reward;
    // This comes after the fields are restored, because it uses them to decide whether the goal
    // still has to listen. Writing the steps directly also keeps loading from announcing progress.
    goal->Initialize();
    return goal;
}

QString Goal::Serialize() const
{
    // Parse reads by position, so a change of order here must be made there as well.
    const std::array fields{double(model.Id), stepsCompleted,          RequiredSteps, double(WasClaimed),
                            double(WasSeen),  double(WasSeenFinished), reward};
    return KXSerialize::Serialize(fields, ",");
}

bool Goal::CanReroll()
{
    return GoalGlobals::LiesADayBack(GoalGlobals::LastRerollGoal());
}

double Goal::StepsCompleted() const
{
    return std::max(0.0, std::min(stepsCompleted, RequiredSteps));
}

void Goal::SetStepsCompleted(double steps)
{
    // An unseen goal ignores steps, and an unchanged count raises no events.
    if (steps == stepsCompleted || !WasSeen)
        return;
    // Keeps the goal alive to the end of the method, even if a listener drops the last other
    // pointer to it.
    const GoalPtr self = shared_from_this();
    HasProgressToShow = true;
    stepsCompleted = steps;
    ProgressChanged.Invoke(steps);
    OnAnyGoalProgressChanged.Invoke(self);

    if (IsFinished()) {
        // Detaching comes first, so that further table events cannot complete the goal a second
        // time. The total is raised before the event, and listeners to it already read the new
        // number.
        Detach();
        Report("finished");
        GoalGlobals::SetGoalsCompleted(GoalGlobals::GoalsCompleted() + 1);
        OnAnyGoalCompleted.Invoke(self);
    }
}

void Goal::Count(double steps)
{
    if (TableState::isTournament)
        return;
    // The sum starts from the limited count but is not itself limited. At 45 of 50, 10 more steps
    // store 55: StepsCompleted gives 50, while Progress gives 1.1.
    if (steps != 0)
        SetStepsCompleted(StepsCompleted() + steps);
    GoalsContainer::SaveGoals(false);
}

float Goal::ShareOfTarget(double steps) const
{
    return RequiredSteps > 0 ? static_cast<float>(steps) / static_cast<float>(RequiredSteps) : 1;
}

double Goal::CoinReward() const
{
    // Until a reward has been fixed, the lowest one of the difficulty's band stands in.
    return reward > 0 ? reward : BandOf(model).minimum;
}

QString Goal::GetDescription() const
{
    return QString(model.descriptionText).replace('#', FormatSteps(RequiredSteps));
}

QString Goal::FormatSteps(double steps) const
{
    return model.stepsAreCoins ? FormatCoinsToString(steps) : Format::Double(steps);
}

void Goal::OnStarted()
{
    // Rounds to whole hundreds, with halves going to the even one: 1,250 becomes 1,200 and 1,350
    // becomes 1,400.
    reward = Format::RoundHalfEven(BandOf(model).Coins() / REWARD_STEP) * REWARD_STEP;
}

void Goal::Initialize()
{
    // A finished goal stays disconnected. With a target of 0 IsFinished is true from the start, so
    // the first test lets such a goal listen all the same.
    if (RequiredSteps > 0 && IsFinished())
        return;
    OnInitialize();
    Stage::OnSceneChanged.AddListener(this, &Goal::SceneChanged);
}

void Goal::Detach()
{
    RemoveListeners();
    Stage::OnSceneChanged.RemoveListeners(this);
}

void Goal::SceneChanged(const QString& scene)
{
    if (scene == Scenes::GAME || scene == Scenes::GAME_MULTI)
        OldStepsCompleted = StepsCompleted();
}

void Goal::Claim()
{
    // Set before the event, so that its listeners no longer find the goal claimable.
    WasClaimed = true;
    GoalGenerator::LastClaimedGoal = shared_from_this();
    OnAnyGoalClaimed.Invoke(shared_from_this());
}

void Goal::Report(const QString& stage) const
{
    // The stage is the name of the parameter and the goal's tracking id is its value.
    FirebaseEventCreator::LogEvent("goals",
                                   {{stage, model.TrackingId}, {"difficulty", DifficultyName(model.difficulty)}});
}
