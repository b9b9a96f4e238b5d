#include "shell/lobby/LoginCheck.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "progression/wheels/LoginRewardsHandler.h"
#include "services/consent/PrivacyConsentHandler.h"
#include "shell/start/UIWelcomePopup.h"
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
    if (!IsTableScene() && CheckWelcome())
        return;
    CheckDailyReward();
}

void LoginCheck::OnFocus(bool hasFocus)
{
    if (hasFocus && !IsFirstDay() && !waitingForServerTime.IsRunning())
        waitingForServerTime = StartRoutine(CheckOnceTimeIsKnown());
}

Routine LoginCheck::CheckOnceTimeIsKnown()
{
    // The clock forgets the server's time with this same change of focus.
    co_await NextFrame();
    co_await Until(&KXTime::HasReceivedServerTime);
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

bool LoginCheck::CheckDailyReward()
{
    if (!LoginRewardsHandler::CanClaimReward())
        return false;
    if (DailyBonusWheelOverlay::isOpen)
        return true;
    if (IsFirstDay() && IsTableScene())
        return false;
    Require<DailyBonusWheelOverlay>()->TryShow();
    return true;
}
