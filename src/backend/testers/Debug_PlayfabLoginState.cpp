/*
 * Copies the login state into the displayed texts at every update, with dashes for both ids while
 * nobody is logged in. The component is active only where Device::testers is set.
 */
#include "backend/testers/Debug_PlayfabLoginState.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "platform/device/Device.h"

void Debug_PlayfabLoginState::OnCreate()
{
    SetActive(Device::testers);
}

void Debug_PlayfabLoginState::Update()
{
    constexpr auto NONE = "-------";
    const bool loggedIn = PlayFabHandler::IsClientLoggedIn();
    playfabLoginState = loggedIn ? "LOGGED IN" : "LOGGED OUT";
    // The whole id would log anybody in as this player.
    deviceID = loggedIn ? "••••" + Device::UniqueId().right(4) : NONE;
    playfabID = loggedIn ? PlayFabUserData::PlayFabID() : NONE;
}
