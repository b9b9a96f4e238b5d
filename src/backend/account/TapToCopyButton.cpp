/*
 * Shows a button that copies the player's id and then hides itself. OnEnable starts the first
 * countdown, and a copy replaces it with a second one.
 */
#include "backend/account/TapToCopyButton.h"

#include "backend/identity/PlayFabUserData.h"
#include "foundation/core/HapticFeedbackController.h"
#include "foundation/helpers/ClipboardExtension.h"
#include "platform/audio/Audio.h"

namespace {

constexpr double ACTIVE_SECONDS = 5;
constexpr double COPIED_SECONDS = 3;

} // namespace

void TapToCopyButton::OnEnable()
{
    recentlyCopied = false;
    buttonText = "Tap to copy";
    HideAfter(ACTIVE_SECONDS);
}

void TapToCopyButton::CopyToClipboardButtonPressed()
{
    // Further taps neither copy again nor prolong the time on screen.
    if (recentlyCopied)
        return;
    Audio::PlayClick();
    HapticFeedbackController::Trigger(HapticFeedbackController::ImpactMedium);
    ClipboardExtension::CopyToClipboard(PlayFabUserData::PlayFabID());
    recentlyCopied = true;
    buttonText = "Copied";
    HideAfter(COPIED_SECONDS);
}

void TapToCopyButton::HideAfter(double seconds)
{
    // Only one countdown may run. After a copy at second 4 the button stays until second 7, while
    // the first countdown would have hidden it at second 5.
    StopAllRoutines();
    CallAfter(seconds, [this] { SetActive(false); });
}
