/*
 * Keeps the account buttons in step with the stored login state and runs the Facebook and Apple
 * logins. Each login raises loginRunning, which turns canLogIn off, and its callback lowers it
 * again. Update polls what can change from outside, while SetupButtons also reads the values that
 * change with an account event.
 */
#include "shell/lobby/AccountPanel.h"

#include "backend/identity/PlayFabUserData.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXNetwork.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "wallet/OpenScene.h"

void AccountPanel::OnEnable()
{
    PlayFabUserData::OnAccountDeleted.AddListener(this, &AccountPanel::SetupButtons);
    SetupButtons();
}

void AccountPanel::OnDisable()
{
    // Pairs with OnEnable, so a closed panel is not called and reopening does not add a second
    // listener.
    PlayFabUserData::OnAccountDeleted.RemoveListeners(this);
}

void AccountPanel::Update()
{
    // The settings may log in or out while the side menu is open under them.
    loggedInWithFacebook = Prefs::GetInt(PlayerPrefKeys::PlayerLoggedInWithFacebook) == 1;
    canLogIn = KXNetwork::InternetReachable && !loginRunning;
}

void AccountPanel::SetupButtons()
{
    accountDeleted = PlayFabUserData::AccountDeleted();
    loginBonusOffered = Prefs::GetInt(PlayerPrefKeys::HasReceivedLoginCoins) != 1;
    // The qualified name bypasses virtual dispatch, so an override of Update in a derived panel
    // does not run from here.
    AccountPanel::Update();
}

void AccountPanel::SetLoginRunning(bool running)
{
    loginRunning = running;
    // Refreshes canLogIn at once instead of on the next frame.
    SetupButtons();
}

void AccountPanel::FacebookLoginButtonPressed()
{
    Audio::PlayClick();
    LogInWithFacebook();
}

void AccountPanel::LogInWithFacebook()
{
    SetLoginRunning(true);
    PlayFabHandler::LoginWithFacebook({this, &AccountPanel::LoginCallback});
}

void AccountPanel::LoginCallback(bool success)
{
    Log::Info("LoginCallback: " + Format::Bool(success));
    SetLoginRunning(false);
    // The login may have paid a bonus.
    if (success)
        OpenScene::RefreshCash();
}

void AccountPanel::FacebookLogoutButtonPressed()
{
    PlayFabHandler::LogoutFacebook();
    SetupButtons();
}

void AccountPanel::AppleButtonPressed()
{
    Audio::PlayClick();
    SetLoginRunning(true);
    PlayFabHandler::LoginWithApple({this, &AccountPanel::AppleLoginCallback});
}

void AccountPanel::AppleLoginCallback()
{
    SetLoginRunning(false);
}
