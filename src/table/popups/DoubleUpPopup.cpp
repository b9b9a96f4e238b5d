/*
 * Keeps the caller's action until the collect button runs it; the close button and the back key
 * hide the popup and leave that action unused.
 */
#include "table/popups/DoubleUpPopup.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/storage/Prefs.h"

bool DoubleUpPopup::HasBeenSeen()
{
    return Prefs::GetInt(PlayerPrefKeys::HasSeenDoubleUpPopup) != 0;
}

void DoubleUpPopup::Show(Action onCollect)
{
    OnCloseAction = std::move(onCollect);
    SetActive(true);
    // Stored on showing, so a dismissed popup counts as seen too.
    Prefs::SetInt(PlayerPrefKeys::HasSeenDoubleUpPopup, 1);
    HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
}

void DoubleUpPopup::CollectButtonPressed()
{
    CloseButtonPressed();
    OnCloseAction();
}
