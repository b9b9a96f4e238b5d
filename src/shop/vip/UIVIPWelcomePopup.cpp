/*
 * Leads to the club's screen or just closes; the back key counts as Go.
 */
#include "shop/vip/UIVIPWelcomePopup.h"

#include "platform/audio/Audio.h"
#include "shop/vip/VIPClubScreen.h"

void UIVIPWelcomePopup::GoButtonPressed()
{
    Audio::PlayClick();
    Require<VIPClubScreen>()->Show();
    Hide();
}

void UIVIPWelcomePopup::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}
