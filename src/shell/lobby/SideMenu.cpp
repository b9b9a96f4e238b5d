/*
 * Answers the presses in the lobby's drawer, and polls whether a goal can be claimed and whether
 * the gift's countdown has run out. Both checks are static, so the drawer's own bubbles and the
 * dot of BubblePopup rest on the same answers. Each Update stores them anew, so a claimed goal or
 * a collected gift clears its bubble without any event.
 */
#include "shell/lobby/SideMenu.h"

#include "backend/session/PlayFabHandler.h"
#include "backend/statistics/StatsPopupUI.h"
#include "platform/audio/Audio.h"
#include "progression/goals/GoalsContainer.h"
#include "progression/goals/UIGoalsPopup.h"
#include "progression/wheels/DailyBonusWheelOverlay.h"
#include "shell/lobby/LoginCheck.h"
#include "shell/settings/Options.h"
#include "shop/vip/VIPClubScreen.h"
#include "wallet/CoinGift.h"
#include "wallet/OpenScene.h"

bool SideMenu::HasClaimableGoal()
{
    return !GoalsContainer::ClaimableGoals().isEmpty();
}

bool SideMenu::IsGiftReady()
{
    return CoinGift::GetInstance()->GetRemainingSeconds() == 0;
}

void SideMenu::Update()
{
    AccountPanel::Update();
    goalsBubbleShown = HasClaimableGoal();
    giftBubbleShown = IsGiftReady();
}

void SideMenu::OnBackKey()
{
    // Without this test a back key during the slide out would sound the click again.
    if (!isClosing)
        CloseButtonPressed();
}

void SideMenu::OpenButtonPressed()
{
    Audio::PlayClick();
    Show();
}

void SideMenu::CloseButtonPressed()
{
    Audio::PlayClick();
    Hide();
}

void SideMenu::AddFriendsPressed()
{
    Audio::PlayClick();
    if (PlayFabHandler::isLoggedIn)
        PlayFabHandler::InviteFriends();
    else
        LogInWithFacebook();
}

void SideMenu::GoalsPressed()
{
    Require<UIGoalsPopup>()->ShowButtonPressed();
}

void SideMenu::DailyWheelPressed()
{
    Require<DailyBonusWheelOverlay>()->ShowButtonPressed();
}

void SideMenu::ShopPressed()
{
    Audio::PlayClick();
    Require<OpenScene>()->OpenShop();
}

void SideMenu::VIPClubPressed()
{
    Audio::PlayClick();
    Require<VIPClubScreen>()->Show();
}

void SideMenu::StatisticsPressed()
{
    Require<StatsPopupUI>()->ShowButtonPressed();
}

void SideMenu::SettingsPressed()
{
    Audio::PlayClick();
    Require<Options>()->Show();
}

void BubblePopup::Update()
{
    // A tournament round keeps the dot dark even when a goal or the gift waits.
    shown = !LoginCheck::IsTournamentRound() && (SideMenu::HasClaimableGoal() || SideMenu::IsGiftReady());
}
