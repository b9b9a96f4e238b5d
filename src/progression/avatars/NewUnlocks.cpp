/*
 * Decides whether an unlocked avatar is announced at once or waits in the queue of
 * UnlockableAvatarHandler. Show hands the unlock to the popup, which fills its view state and
 * opens. Both buttons hide the popup and then lead to the next waiting unlock: the close button
 * directly, the edit button once the avatar selection has closed.
 */
#include "progression/avatars/NewUnlocks.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "progression/avatars/AvatarSelection.h"
#include "progression/avatars/AvatarSpritesAsset.h"
#include "progression/avatars/UnlockableAvatarHandler.h"
#include "wallet/OpenScene.h"
#include "wallet/TableState.h"

void NewUnlocks::Show(const UnlockableAvatarData& data)
{
    NewUnlocks* popup = Find<NewUnlocks>();
    const bool inTournamentRound = OpenTable::Current() && TableState::isTournament;
    if (popup && !inTournamentRound)
        popup->InternalShow(data);
    else
        UnlockableAvatarHandler::AddUnlockToShow(data);
}

void NewUnlocks::CheckForFurtherUnlock()
{
    // The entry leaves the queue before it is shown, so if Show has to queue it again there is
    // room for it, at the end.
    if (!UnlockableAvatarHandler::unlocksToShow.isEmpty())
        Show(UnlockableAvatarHandler::unlocksToShow.takeFirst());
}

void NewUnlocks::InternalShow(const UnlockableAvatarData& data)
{
    // With this preference set the unlock is dropped here, not queued; its record is untouched.
    if (Prefs::GetInt(PlayerPrefKeys::HideGoalCompletion) == 1)
        return;
    // An open popup keeps its content, and the newcomer waits until it is closed.
    if (ActiveSelf()) {
        UnlockableAvatarHandler::AddUnlockToShow(data);
        return;
    }

    const auto entry = AvatarSpritesAsset::GetUnlockableAvatarForID(data.id);
    avatarData = data;
    avatarImage = entry.avatar;
    baseColor = entry.baseColor;
    highlitghtColor = entry.highlitghtColor;
    infoText = data.TaskDescription();
    SetActive(true);
    Audio::Play("avatar_unlocked");
    HapticFeedbackController::Trigger(HapticFeedbackController::Success);
}

void NewUnlocks::Hide()
{
    SetActive(false);
    OnClosed.Invoke();
}

void NewUnlocks::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
    // This must follow Hide, since InternalShow would put the next unlock back in the queue while
    // the popup is still active.
    CheckForFurtherUnlock();
}

void NewUnlocks::EditAvatarPressed()
{
    Audio::PlayClick();
    Hide();
    AvatarSelection::OnClosed.AddOnce(this, &NewUnlocks::CheckForFurtherUnlock);
    if (avatarData.isUnlocked)
        AvatarSelection::ShowWithPreSelected(avatarData.id);
    else
        AvatarSelection::Show();
}
