#include "shell/lobby/LoginCheck.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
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

void LoginCheck::OnStart()
{
    if (!IsTableScene())
        CheckWelcome();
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
