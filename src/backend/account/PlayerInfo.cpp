/*
 * Keeps two lobby components in step with the user data. Each reads the current state when it is
 * enabled, which makes up for changes missed while it was off, and then listens for further ones
 * until it is disabled.
 */
#include "backend/account/PlayerInfo.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "platform/audio/Audio.h"

void PlayerInfo::OnEnable()
{
    Refresh();
    PlayFabUserData::OnDisplayNameChanged.AddListener(this, &PlayerInfo::Refresh);
    PlayFabHandler::OnAccountInfoUpdated.AddListener(this, &PlayerInfo::Refresh);
}

void PlayerInfo::OnDisable()
{
    // Mirrors OnEnable. Without it, each time the panel came back it would add its listeners once
    // more.
    PlayFabUserData::OnDisplayNameChanged.RemoveListeners(this);
    PlayFabHandler::OnAccountInfoUpdated.RemoveListeners(this);
}

void PlayerInfo::AvatarChanged()
{
    // The avatar can be changed in a scene without this panel, and then there is nothing to
    // refresh.
    if (auto* info = Find<PlayerInfo>())
        info->Refresh();
}

void PlayerInfo::Refresh()
{
    playerName = PlayFabUserData::ShownName();
    avatarId = PlayFabUserData::AvatarId();
}

void PlayerInfo::OpenProfilePressed()
{
    Audio::PlayClick();
    OnOpenProfile.Invoke();
}

void PlayerProfile::OnEnable()
{
    UpdateStates();
    PlayFabUserData::OnAccountDeleted.AddListener(this, &PlayerProfile::UpdateStates);
}

void PlayerProfile::OnDisable()
{
    PlayFabUserData::OnAccountDeleted.RemoveListeners(this);
}

void PlayerProfile::UpdateStates()
{
    playerDeleted = PlayFabUserData::AccountDeleted();
}
