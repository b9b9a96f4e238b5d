/*
 * Fills a popup with the avatars on offer, frames one, and on closing stores the pick. Opening
 * builds the view's list and a parallel list of IDs, so the index that a tap reports finds its ID.
 * A tap only records the choice; closing passes it on to the user data and tells the listeners.
 */
#include "progression/avatars/AvatarSelection.h"

#include "backend/identity/AvatarIds.h"
#include "backend/identity/PlayFabUserData.h"
#include "foundation/core/HapticFeedbackController.h"
#include "platform/audio/Audio.h"
#include "progression/avatars/AvatarSpritesAsset.h"
#include "progression/avatars/UnlockableAvatarHandler.h"

void AvatarSelection::Show()
{
    Require<AvatarSelection>()->Open({});
}

void AvatarSelection::ShowWithPreSelected(int id)
{
    Require<AvatarSelection>()->Open(QString::number(id));
}

void AvatarSelection::Open(const QString& preSelectedID)
{
    QVariantList offered;
    offeredIDs.clear();
    const auto offer = [&](const QString& id, const QString& picture) {
        offeredIDs.append(id);
        offered.append(QVariantMap{{"id", id}, {"picture", picture}});
    };
    for (int id = 0; id < AvatarIds::BUILT_IN_COUNT; ++id)
        offer(QString::number(id), AvatarSpritesAsset::GetAvatarSpriteForID(id));
    for (const int id : UnlockableAvatarHandler::GetUnlockedIds())
        offer(QString::number(id), AvatarSpritesAsset::GetAvatarSpriteForID(id));
    if (!PlayFabUserData::FacebookAvatar.isEmpty())
        offer(PlayFabUserData::FacebookID(), PlayFabUserData::FacebookAvatar);

    avatars = offered;
    selectedAvatarID = preSelectedID;
    // The current avatar is framed but not recorded as a choice, so closing without a tap stores
    // nothing. An ID that is not on offer gives -1, and then nothing is scrolled to.
    selectedIndex = offeredIDs.indexOf(preSelectedID.isEmpty() ? PlayFabUserData::AvatarId() : preSelectedID);
    SetActive(true);
    StartRoutine(AppearScrolled());
    OnOpen.Invoke();
}

// The strip is laid out in its first frame, which nobody should see.
Routine AvatarSelection::AppearScrolled()
{
    setOpacity(0);
    co_await NextFrame();
    if (selectedIndex() >= 0)
        Q_EMIT jumpToSelectedAvatar();
    setOpacity(1);
}

void AvatarSelection::AvatarButtonPressed(int index)
{
    HapticFeedbackController::Trigger(HapticFeedbackController::ImpactLight);
    Audio::PlayClick();
    selectedIndex = index;
    // An index outside the list gives an empty ID, which closing skips.
    selectedAvatarID = offeredIDs.value(index);
}

void AvatarSelection::CloseButtonPressed()
{
    Audio::PlayClick();
    if (!selectedAvatarID.isEmpty()) {
        // Set before the event, so that listeners already read the new ID.
        PlayFabUserData::SetAvatarId(selectedAvatarID);
        OnAvatarChanged.Invoke();
        PlayFabUserData::UpdateAvatarURL(selectedAvatarID);
    }
    SetActive(false);
    selectedIndex = -1;
    avatars = QVariantList();
    OnClosed.Invoke();
}
