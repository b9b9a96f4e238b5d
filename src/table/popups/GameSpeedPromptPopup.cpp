/*
 * Shows the prompt at most once while its stored flag stands, and leads from it to the options.
 */
#include "table/popups/GameSpeedPromptPopup.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "table/TableLinks.h"
#include "table/common/PokerTable.h"

bool GameSpeedPromptPopup::HasSeenGamespeedPrompt()
{
    return Prefs::GetInt(PlayerPrefKeys::HAS_SEEN_GAME_SPEED_PROMPT) == 1;
}

void GameSpeedPromptPopup::SetHasSeenGamespeedPrompt(bool seen)
{
    Prefs::SetInt(PlayerPrefKeys::HAS_SEEN_GAME_SPEED_PROMPT, seen);
}

void GameSpeedPromptPopup::Show()
{
    if (HasSeenGamespeedPrompt())
        return;
    // Set before the speed is looked at, so a player at another speed uses the prompt up unseen,
    // and a later return to the default speed does not bring it back.
    SetHasSeenGamespeedPrompt(true);
    if (PokerTable::GameSpeed() == PokerTable::DEFAULT_SPEED)
        Require<GameSpeedPromptPopup>()->SetActive(true);
}

void GameSpeedPromptPopup::ShowForDebug()
{
    if (auto* popup = Find<GameSpeedPromptPopup>())
        popup->SetActive(true);
}

void GameSpeedPromptPopup::OnOpenSettingsPressed()
{
    CloseButtonPressed();
    ShellLink::showOptions();
}
