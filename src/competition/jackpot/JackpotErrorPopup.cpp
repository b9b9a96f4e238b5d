/*
 * Plays the click, then either hides the popup or raises the support address, which differs for
 * VIP members.
 */
#include "competition/jackpot/JackpotErrorPopup.h"

#include "platform/audio/Audio.h"
#include "platform/storage/Settings.h"
#include "shop/vip/VIPMembership.h"

void JackpotErrorPopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void JackpotErrorPopup::ContactButtonPressed()
{
    Audio::PlayClick();
    OnContact.Invoke(Settings::Get(VIPMembership::IsMember() ? "support.vipEmail" : "support.email"));
}
