/*
 * Offers a further goal on a card of its own and turns the player's answer into goal tokens. A
 * finished video or the closed whale info both end in GiveWayToGoals, which removes the card,
 * moves the tokens and has the popup create goals. The listeners for videos live only while the
 * card is enabled.
 */
#include "progression/goals/WatchAdModule.h"

#include "platform/audio/Audio.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/UIGoalsPopup.h"
#include "services/framework/SVB.h"
#include "wallet/rewards/CoinRewards.h"

namespace {

void RestoreAudio()
{
    CoinRewards::RestartAudio();
    CoinRewards::UnmuteMusic();
}

void VideoAborted()
{
    RestoreAudio();
    Log::Info("Video Ad Aborted");
}

} // namespace

void WatchAdModule::TryToShow(bool onClaim)
{
    if (ActiveSelf())
        return;
    // Only a claim can earn the card a new place. Otherwise the flag in GoalGlobals decides, which
    // stays set when the popup closes with the offer still open.
    const bool earned = onClaim && GoalGlobals::WatchAdForGoalAvailable();
    if (!earned && !GoalGlobals::AdModuleIsActive())
        return;
    GoalGlobals::SetAdModuleIsActive(true);
    SetActive(true);
    SetInstantTo(background);
    UIGoalsPopup::instance()->CheckProgressing();
}

void WatchAdModule::OnEnable()
{
    SVB::ads.OnUnskippableVideoAdFinishedEvent.AddListener(this, &WatchAdModule::VideoFinished);
    SVB::ads.OnUnskippableVideoAdAbortedEvent.AddListener(this, &VideoAborted);
    // Read once per enabling, so the card's kind doesn't change while it is shown.
    setupForWahle = GoalGlobals::IsHighSpender() && !GoalGlobals::HasSeenWhalePopup();
}

void WatchAdModule::OnDisable()
{
    SVB::ads.OnUnskippableVideoAdFinishedEvent.RemoveListeners(this);
    SVB::ads.OnUnskippableVideoAdAbortedEvent.RemoveListeners(this);
    whaleInfoShown = false;
}

void WatchAdModule::Update()
{
    canWatch = setupForWahle || (UIGoalsPopup::instance()->canClose && CoinRewards::VideoIsReady());
}

void WatchAdModule::WatchAdButtonPressed()
{
    Audio::PlayClick();
    if (setupForWahle)
        whaleInfoShown = true;
    else
        CoinRewards::ShowVideo("goals");
}

void WatchAdModule::VideoFinished()
{
    RestoreAudio();
    GiveWayToGoals(1);
    SVB::analytics.TrackEvent(AnalyticsHandlerAdjust::VIDEOS_INITIATED);
}

void WatchAdModule::CloseWhaleInfoPopup()
{
    Audio::PlayClick();
    GoalGlobals::SetHasSeenWhalePopup(true);
    // Hands over all remaining tokens at once: with 3 of them and 1 goal token, the player ends
    // with 4 goal tokens and 0 for videos.
    GiveWayToGoals(GoalGlobals::WatchAdsTokens());
}

void WatchAdModule::GiveWayToGoals(int videoTokens)
{
    GoalGlobals::SetAdModuleIsActive(false);
    // The card must be inactive before TryToCreateNewGoal, which takes an active one as a sign
    // that goals are still to be had.
    SetActive(false);
    GoalGlobals::SetGoalTokens(GoalGlobals::GoalTokens() + videoTokens);
    GoalGlobals::SetWatchAdsTokens(GoalGlobals::WatchAdsTokens() - videoTokens);
    UIGoalsPopup::instance()->TryToCreateNewGoal(true);
}
