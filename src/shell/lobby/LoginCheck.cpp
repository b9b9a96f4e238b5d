/*
 * Picks the popups that open when a scene starts or the app regains focus. Each check either opens
 * its popup and ends the search or lets the next one run, and later popups are hung on the closing
 * events of earlier ones. The same component serves the lobby and the tables, so most decisions
 * first ask which scene is running.
 */
#include "shell/lobby/LoginCheck.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "progression/avatars/NewUnlocks.h"
#include "progression/goals/GoalGlobals.h"
#include "progression/goals/GoalsContainer.h"
#include "progression/goals/UIGoalsPopup.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "services/framework/SVB.h"
#include "shell/lobby/ModeSelection.h"
#include "shell/start/UIWelcomePopup.h"
#include "shop/offers/UILimitedAdButton.h"
#include "wallet/TableState.h"

namespace {

bool IsTableScene()
{
    return Stage::SceneName() == Scenes::GAME || Stage::SceneName() == Scenes::GAME_MULTI;
}

} // namespace

bool LoginCheck::IsTournamentRound()
{
    return IsTableScene() && TableState::isTournament;
}

// Compares calendar days, not elapsed hours: a first start on day 40 of a year counts as the first
// day until that day ends, and no longer on day 41.
bool LoginCheck::IsFirstDay()
{
    const DateTime firstStart = DateParser::Parse(Prefs::GetString(PlayerPrefKeys::FirstStartupDateTime));
    const DateTime today = KXTime::Today();
    return firstStart.Year() >= today.Year() && firstStart.DayOfYear() >= today.DayOfYear();
}

void LoginCheck::OnStart()
{
    if (IsTournamentRound())
        return;
    if (IsTableScene()) {
        if (UIGoalsPopup::FirstTimeSeen())
            CheckDailyReward();
        else
            IntroduceGoals();
        return;
    }
    // The order matters: an open welcome popup short-circuits the reward check, so the two never
    // open together from here.
    if (CheckWelcome() || CheckDailyReward())
        return;
    if (IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::HideGoalCompletion)))
        ShowAvatarUnlock();
    else
        CheckGoalProgress();
}

void LoginCheck::OnFocus(bool hasFocus)
{
    // The running check keeps several quick changes of focus from stacking up routines that would
    // each check the reward.
    if (hasFocus && !IsFirstDay() && !waitingForServerTime.IsRunning())
        waitingForServerTime = StartRoutine(CheckOnceTimeIsKnown());
}

Routine LoginCheck::CheckOnceTimeIsKnown()
{
    // The clock forgets the server's time with this same change of focus.
    co_await NextFrame();
    co_await Until(&KXTime::HasReceivedServerTime);
    // Asked again here because the wait can be long, and a tournament round may have begun
    // meanwhile.
    if (!IsTournamentRound())
        CheckDailyReward();
}

bool LoginCheck::CheckWelcome()
{
    if (!UIWelcomePopup::IsDue()) {
        PrivacyConsentHandler::instance()->CheckConsent();
        return false;
    }
    Require<UIWelcomePopup>()->Show();
    return true;
}

// Registers the follow-up popups before the wheel opens. On a later day with an unseen goal the
// chain runs wheel, goals introduction, avatar unlock; otherwise the wheel leads straight to the
// avatar unlock.
bool LoginCheck::CheckDailyReward()
{
    if (!LoginRewardsHandler::CanClaimReward())
        return false;
    // Whoever opened it has set up what follows.
    if (DailyBonusWheelOverlay::isOpen)
        return true;
    if (IsFirstDay()) {
        // On the first day the wheel is kept for the lobby, and there only once the goals popup
        // has been seen.
        if (IsTableScene() || !UIGoalsPopup::FirstTimeSeen())
            return false;
        DailyBonusWheelOverlay::OnClosed.AddOnce(this, &LoginCheck::ShowLimitedAd);
    } else if (!IsTableScene()) {
        UIGoalsPopup::OnClosed.AddOnce(this, &LoginCheck::ShowLimitedAd);
    }
    if (!IsFirstDay() && GoalGlobals::AnyGoalUnseen()) {
        DailyBonusWheelOverlay::OnClosed.AddOnce(this, &LoginCheck::IntroduceGoals);
        UIGoalsPopup::OnClosed.AddOnce(this, &LoginCheck::ShowAvatarUnlock);
    } else {
        DailyBonusWheelOverlay::OnClosed.AddOnce(this, &LoginCheck::ShowAvatarUnlock);
    }
    Require<DailyBonusWheelOverlay>()->TryShow();
    return true;
}

void LoginCheck::CheckGoalProgress()
{
    if (!GoalsContainer::HasProgressToShow()) {
        ShowLimitedAd();
        ShowAvatarUnlock();
    } else if (ModeSelection::showingAd) {
        // ModeSelection raises showingAd while its interstitial is up; the goals wait for the ad
        // to close instead of opening beneath it.
        SVB::ads.OnInterstitialAdClosedEvent.AddOnce(this, &LoginCheck::ShowGoalProgress);
    } else {
        ShowGoalProgress();
        UIGoalsPopup::OnClosed.AddOnce(this, &LoginCheck::ShowAvatarUnlock);
    }
}

void LoginCheck::IntroduceGoals()
{
    Require<UIGoalsPopup>()->Show(GoalsPopupType::Login, false);
}

void LoginCheck::ShowGoalProgress()
{
    // Registered before the popup opens, so that its closing can't be missed.
    UIGoalsPopup::OnClosed.AddOnce(this, &LoginCheck::ShowLimitedAd);
    Require<UIGoalsPopup>()->Show(GoalsPopupType::Progress, false);
}

void LoginCheck::ShowLimitedAd()
{
    // A scene without this button simply skips the step.
    if (UILimitedAdButton* button = Find<UILimitedAdButton>())
        button->Show();
}

void LoginCheck::ShowAvatarUnlock()
{
    NewUnlocks::CheckForFurtherUnlock();
}
