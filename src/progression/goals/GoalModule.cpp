/*
 * Shows one goal on a card and carries the player's claim or replacement to the popup. `Init`
 * binds the goal and either shows its present state or starts the animation, which waits for its
 * turn, fills the ring from the old progress to the new and then ends in that same present state.
 * `FastFinish` gets there without the wait. Until the first `Init` there is no goal.
 */
#include "progression/goals/GoalModule.h"

#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"
#include "platform/text/Format.h"
#include "progression/goals/UIGoalsPopup.h"
#include "wallet/rewards/CoinRewards.h"

namespace {

constexpr double SECONDS_BEFORE_FILL = 0.7;
constexpr double SECONDS_PER_RING = 2;
constexpr double SHORTEST_FILL = 0.5;
constexpr double LONGEST_FILL = 1;
constexpr double SECONDS_AFTER_FILL = 0.25;

} // namespace

void GoalModule::Init(GoalPtr shown, GoalsPopupType type, bool isNewGoal, int index, bool hideClaimButton)
{
    goal = std::move(shown);
    visualType = type;
    leavesClaimToPopup = hideClaimButton;

    icon = goal->model.icon;
    difficulty = static_cast<int>(goal->model.difficulty);
    headerText = DifficultyName(goal->model.difficulty).toUpper();
    descriptionText = goal->GetDescription();
    rewardText = Format::Double(goal->CoinReward()) + "<sprite=0>";
    // Must be read before `WasSeen` is set below, or a goal seen for the first time would get no
    // marker.
    newMarker = isNewGoal || !goal->WasSeen;
    replaceShown = false;

    const bool animates = type == GoalsPopupType::Progress && goal->HasProgressToShow;
    // Cleared as soon as the decision is made, so the same progress is not played again when the
    // card is next set up.
    goal->HasProgressToShow = false;
    goal->WasSeen = true;
    animDone = !animates;

    // An animation left from the previous goal would otherwise go on writing to this card.
    StopAllRoutines();
    SetInstantTo(off);
    // Must come before `ShowCurrent`, whose `CanClaim` is false on an inactive card.
    SetActive(true);
    FadeTo(type == GoalsPopupType::Progress ? background : foreground);
    if (animates)
        StartRoutine(AnimateProgress(index));
    else
        ShowCurrent();
}

void GoalModule::Hide()
{
    SetInstantTo(off);
    SetActive(false);
    animDone = true;
}

void GoalModule::ShowCurrent()
{
    progressText = FormatProgress(goal->StepsCompleted());
    circleFill = circleFillAnim = std::min(goal->Progress(), 1.0f);
    completed = goal->IsClaimable();
    infoShown = goal->IsTwoPairGoal() && !completed;
    claimShown = CanClaim() && !leavesClaimToPopup;
}

QString GoalModule::FormatProgress(double stepsCompleted) const
{
    return goal->FormatSteps(stepsCompleted) + " / " + goal->FormatSteps(goal->RequiredSteps);
}

Routine GoalModule::AnimateProgress(int index)
{
    const double from = goal->OldProgress();
    // May carry the sum past a full ring: from 0.5 to a progress of 1.2 the gain is 0.7, and the
    // step below stops the ring at 1.
    const double gain = goal->Progress() - from;
    progressText = FormatProgress(goal->OldStepsCompleted);
    circleFill = circleFillAnim = from;
    completed = claimShown = false;
    infoShown = goal->IsTwoPairGoal();

    UIGoalsPopup* popup = UIGoalsPopup::instance();
    co_await popup->WaitForTurn(index);
    FadeTo(foreground);
    co_await Seconds(SECONDS_BEFORE_FILL);

    const LerpHelper::Step fill = [this, from, gain](double t) {
        circleFillAnim = std::clamp(from + t * gain, 0.0, 1.0);
        progressText = FormatProgress(Format::RoundHalfEven(goal->RequiredSteps * circleFillAnim));
    };
    // Two seconds per ring, within limits: a gain of 0.1 would take 0.2 seconds and gets 0.5, 0.4
    // takes 0.8, and 0.7 is cut from 1.4 to 1.
    co_await LerpHelper::Interpolate(std::clamp(gain * SECONDS_PER_RING, SHORTEST_FILL, LONGEST_FILL),
                                     LerpEasing::EaseOut, fill);
    // From here on the progress counts as shown, and the next animation starts at this point.
    goal->OldStepsCompleted = goal->StepsCompleted();
    ShowCurrent();
    if (completed)
        Q_EMIT finished();

    co_await Seconds(SECONDS_AFTER_FILL);
    animDone = true;
    popup->CheckProgressing();
}

void GoalModule::FastFinish()
{
    StopAllRoutines();
    // A card that was never given a goal has nothing to finish.
    if (!goal)
        return;
    goal->OldStepsCompleted = goal->StepsCompleted();
    ShowCurrent();
}

void GoalModule::UpdateReplaceButton()
{
    // `ActiveSelf` is tested first, so a hidden card does not touch its goal, which may be null.
    replaceShown = ActiveSelf() && !goal->IsClaimable() && visualType != GoalsPopupType::Login && Goal::CanReroll();
}

bool GoalModule::CanClaim() const
{
    return ActiveSelf() && goal->IsClaimable() && visualType != GoalsPopupType::Login;
}

void GoalModule::ClaimButtonPressed()
{
    Audio::PlayClick();
    Claim(true);
}

double GoalModule::Claim(bool rewardCoins)
{
    // Read once, so that the log, the payment and the returned value agree.
    const double reward = goal->CoinReward();
    goal->Claim();
    CoinRewards::LogEarned("coins_earned_goal", reward);
    if (rewardCoins)
        UIGoalsPopup::Pay(reward, false);
    // Comes before the request for a new goal: hiding afterwards would switch off this card if it
    // had just been given one.
    Hide();
    UIGoalsPopup::instance()->TryToCreateNewGoal(false);
    return reward;
}

void GoalModule::ReplaceButtonPressed()
{
    Audio::PlayClick();
    StartRoutine(Replace());
}

Routine GoalModule::Replace()
{
    co_await NextFrame();
    // Has to stay the last step, because an `Init` of this card during the call stops this routine
    // as well.
    UIGoalsPopup::instance()->RerollGoal(this, goal);
}
