/*
 * Turns the unlock records into the list of cards that the view displays. Init rebuilds the whole
 * list from copies of the records, and it runs again when the player's avatar changes while the
 * component is enabled. Enabling only subscribes and does not fill the list.
 */
#include "progression/avatars/UnlocksUI.h"

#include "backend/identity/PlayFabUserData.h"
#include "foundation/time/DateParser.h"
#include "platform/audio/Audio.h"
#include "progression/avatars/AvatarSelection.h"
#include "progression/avatars/AvatarSpritesAsset.h"
#include "progression/avatars/UnlockableAvatarHandler.h"

void UnlocksUI::Init()
{
    QVariantList cards;
    for (const UnlockableAvatarData& record : UnlockableAvatarHandler::UnlockableAvatarsList()) {
        // The ids are compared as text because the player's own avatar id is a string. A locked
        // record still holds the minimum date, so its date is left blank.
        cards.append(QVariantMap{
            {"id", record.id},
            {"picture", AvatarSpritesAsset::GetAvatarSpriteForID(record.id)},
            {"infoText", record.TaskDescription()},
            {"progress", record.Progress()},
            {"unlocked", record.isUnlocked},
            {"selected", record.isUnlocked && QString::number(record.id) == PlayFabUserData::AvatarId()},
            {"dateText", record.isUnlocked ? DateParser::Parse(record.timestamp).ToShortDateString() : QString()},
        });
    }
    unlockModules = cards;
}

void UnlocksUI::EditAvatarPressed(int id)
{
    Audio::PlayClick();
    AvatarSelection::ShowWithPreSelected(id);
}

void UnlocksUI::OnEnable()
{
    // A change of avatar moves the selected mark to another card.
    AvatarSelection::OnAvatarChanged.AddListener(this, &UnlocksUI::Init);
}

void UnlocksUI::OnDisable()
{
    AvatarSelection::OnAvatarChanged.RemoveListeners(this);
}
