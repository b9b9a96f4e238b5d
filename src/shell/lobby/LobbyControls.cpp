/*
 * Small lobby controls that answer a tap or set their own visibility on creation.
 */
#include "shell/lobby/LobbyControls.h"

#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "shell/lobby/GameTile.h"

BackgroundImageButton::BackgroundImageButton()
{
    connect(this, &Button::clicked, &OnClick);
    unsetCursor();
}

void BackgroundImageButton::OnClick()
{
    // The cast gives null both when no menu is open and when the open one belongs to a recent
    // game.
    if (auto* tile = qobject_cast<ModeSelectionButton*>(GameTile::WithOpenMenu()))
        tile->HideMultiMenu(false);
}

void PlatformGOActivation::OnCreate()
{
    SetActive(Device::kind == DeviceKind::IOS ? showOnIOS : showOnAndroid);
}

void SimpleToggle::TogglePressed()
{
    if (isOn())
        return;
    // Leaves isOn alone; that changes through toggle().
    horizontalScrollSnap->setProperty("currentIndex", pageID);
    Audio::PlayClick();
}
