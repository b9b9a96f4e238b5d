/*
 * Runs each login attempt as a chain of callbacks, from choosing a method through getting a token
 * to the backend's answer. `Login` starts the session's own attempt and the two `LoginWith...`
 * methods start a button's; both share the same token steps, where `ShouldLink` decides between
 * linking and logging in. A link refused because the identity has its own account turns into a
 * login to that account. Every attempt's progress is kept in flags on the single instance, and
 * `IsBusy` reads two of them to hold back new logins, so each outcome has to clear its flags
 * before it starts anything else.
 */
#include "backend/session/SessionLogin.h"

#include "backend/functions/AzureAdapters.h"
#include "backend/identity/PlayFabAndroidPushNotifications.h"
#include "backend/identity/PlayFabUserData.h"
#include "backend/save/CloudSave.h"
#include "backend/session/AppleSignInHandler.h"
#include "backend/session/LoadChain.h"
#include "backend/session/PlayFabHandler.h"
#include "backend/session/SessionHooks.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXNetwork.h"
#include "platform/backend/BackendClient.h"
#include "platform/device/Device.h"
#include "platform/services/SocialNetwork.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/CrashlyticsLogCreator.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/analytics/FirebaseInitializer.h"
#include "services/framework/CurrentPlatform.h"

namespace {

using namespace PlayerPrefKeys;
using Code = BackendErrorCode;

constexpr double LOGIN_BONUS_COINS = 500;
constexpr double UNANSWERED_LOGIN_RETRY_SECONDS = 30;
constexpr auto FRIENDS_PERMISSION = "user_friends";

bool IsChosen(const char* methodKey)
{
    return Prefs::GetInt(methodKey) == 1;
}

bool IsDeviceLoginOff()
{
    // Only -1 turns the device login off; any other stored value leaves it allowed.
    return Prefs::GetInt(PlayerLoggedInWithDeviceID) == -1;
}

// These codes make `LinkFailed` switch to the identity's own account instead of reporting a
// failure.
bool BelongsToAnotherAccount(Code code)
{
    return code == Code::AccountAlreadyLinked || code == Code::LinkedAccountAlreadyClaimed ||
           code == Code::LinkedIdentifierAlreadyClaimed;
}

// The token itself was refused, so sending it again is no use: the stored Apple identity is
// forgotten and has to be obtained anew.
bool IsRejectedToken(Code code)
{
    return code == Code::InvalidAuthToken || code == Code::AuthTokenDoesNotExist || code == Code::AuthTokenExpired ||
           code == Code::NotAuthorized;
}

void SkipLogin()
{
    Log::Info("PlayFab SkipLogin");
    LoadChain::PlayerDataLoaded();
}

void DropLogin()
{
    BackendClient::Get().ForgetAllCredentials();
    PlayFabHandler::isLoggedIn = false;
}

void ReadFriendlistPermission()
{
    // Without a token the flag keeps its former value.
    if (const auto token = SocialNetwork::Get().CurrentToken())
        PlayFabHandler::hasFriendlistPermission = token->permissions.contains(FRIENDS_PERMISSION);
}

void TakePlayerId(const QString& playerId)
{
    // Read before the preference is overwritten below. With no former id, or the same one, no
    // account is being left and only the id is stored.
    const QString formerId = PlayFabUserData::PlayFabID();
    if (!formerId.isEmpty() && formerId != playerId) {
        AzureAdapterPlayer::DeactivateAbandonedAccount(formerId);
        CloudSave::AccountChanged();
    }
    Prefs::SetString(PlayFabID, playerId);
}

void LinkDeviceID()
{
    BackendClient::Get().LinkAndroidDeviceID(
        Device::UniqueId(), Device::Model(), [] { Log::Info("PlayFab Device ID link success"); },
        [](const BackendError& error) { Log::Warning("OnLinkDeviceIDFailure: " + error.report); });
}

} // namespace

SessionLogin& SessionLogin::Get()
{
    static SessionLogin login;
    return login;
}

void SessionLogin::Start()
{
    // Only the first call gets past this. It also opens `ReLogin` and `RenewLogin`, which do
    // nothing until `initDone` is set.
    if (std::exchange(initDone, true))
        return;
    if (KXNetwork::InternetReachable) {
        Login();
    } else {
        // The game goes on with local data now, and `WatchNetwork` logs in once the network is
        // there.
        waitForInternetConnection = true;
        SkipLogin();
    }
}

void SessionLogin::WatchNetwork()
{
    // `Login` clears the waiting flag, so this fires once per wait and not on each frame.
    if (waitForInternetConnection && KXNetwork::InternetReachable && !IsBusy())
        Login();
}

void SessionLogin::ReLogin()
{
    if (!initDone || IsBusy())
        return;
    if (KXNetwork::InternetReachable)
        Login();
    else
        waitForInternetConnection = true;
}

void SessionLogin::RenewLogin()
{
    if (!initDone || IsBusy())
        return;
    // `isLoggedIn` stays true here, but without credentials `IsClientLoggedIn` turns false, which
    // keeps requests back during the renewal.
    BackendClient::Get().ForgetAllCredentials();
    ReLogin();
}

void SessionLogin::LoginWithFacebook(Callback<bool> callback)
{
    facebookLoginFinishedCallback = std::move(callback);
    BeginFacebook();
}

void SessionLogin::LoginWithApple(Callback<bool> callback)
{
    appleLoginFinishedCallback = std::move(callback);
    appleWasAskedAgain = false;
    BeginApple();
}

void SessionLogin::DropCallbacks()
{
    facebookLoginFinishedCallback = {};
    appleLoginFinishedCallback = {};
}

void SessionLogin::Login()
{
    // Cleared before the check for a deleted account, so that `WatchNetwork` does not come back
    // here on every frame.
    waitForInternetConnection = false;
    if (PlayFabUserData::AccountDeleted()) {
        LoadChain::ReleaseStartScreen();
        return;
    }

    // Has to be set before a method begins: `ShouldLink` reads it, and the session's own attempt
    // must log in even if an older login still exists.
    isLoggingIn = true;
    appleWasAskedAgain = false;
    CloudSave::HoldUntilDecided();
    // Returns early because `BeginFacebook` goes through `WithFacebook` itself; falling through to
    // the call at the end would count the launch twice.
    if (IsChosen(PlayerLoggedInWithFacebook)) {
        BeginFacebook();
        return;
    }

    if (IsChosen(PlayerLoggedInWithApple))
        BeginApple();
    else if (IsDeviceLoginOff())
        SkipLogin();
    else
        LoginWithDeviceID();
    // The social network counts launches however the player logs in.
    WithFacebook({}, {});
}

void SessionLogin::LoginWithDeviceID()
{
    tryingToLoginWithDeviceID = true;
    BackendClient::Get().LoginWithAndroidDeviceID(
        Device::UniqueId(), Device::Model(),
        [](const LoginResult& result) { Get().LoggedIn(Method::DeviceID, result); },
        [](const BackendError& error) { Get().LoginFailed(Method::DeviceID, error); });
}

// Facebook

void SessionLogin::WithFacebook(Action whenReady, Action whenUnavailable)
{
    const auto activate = [whenReady, whenUnavailable] {
        // Checked again because this also runs as the callback of `Initialize`, which may have
        // ended without success.
        if (!SocialNetwork::Get().IsInitialized()) {
            whenUnavailable();
            return;
        }
        SocialNetwork::Get().ActivateApp();
        whenReady();
    };
    if (SocialNetwork::Get().IsInitialized())
        activate();
    else
        SocialNetwork::Get().Initialize({NO_OWNER, activate}, [](bool shown) { GameLoop::timeScale = shown ? 1 : 0; });
}

void SessionLogin::BeginFacebook()
{
    tryToLinkDeviceID = true;
    // Noted now because `SendFacebookToken` sets the preference to 1 before the backend has
    // answered. `RestoreFacebookChoice` needs the value from before the attempt.
    facebookWasChosen = IsChosen(PlayerLoggedInWithFacebook);
    WithFacebook(
        [] {
            if (SocialNetwork::Get().CurrentToken())
                Get().SendFacebookToken();
            else
                SocialNetwork::Get().RefreshToken([] { Get().AskForMissingPermissions(); });
        },
        [] { Get().FacebookUnavailable(); });
}

void SessionLogin::FacebookUnavailable()
{
    // A waiting button only gets its answer. With none waiting, the session's own login ends here
    // without trying another method, and the game goes on offline.
    tryToLinkDeviceID = false;
    if (Answer(Method::Facebook, false) || !isLoggingIn)
        return;
    isLoggingIn = false;
    DropLogin();
    LoadChain::PlayerDataLoaded();
}

void SessionLogin::AskForMissingPermissions()
{
    // Without a token both permissions are asked for. With a token that already has
    // `public_profile`, only `user_friends` is left; with both granted there is no prompt.
    QStringList missing{"public_profile", FRIENDS_PERMISSION};
    if (const auto token = SocialNetwork::Get().CurrentToken())
        missing.removeIf([&](const QString& permission) { return token->permissions.contains(permission); });

    if (missing.isEmpty())
        SendFacebookToken();
    else
        SocialNetwork::Get().LogIn(missing, [] { Get().FacebookPromptClosed(); });
}

void SessionLogin::FacebookPromptClosed()
{
    // Only the token counts here. A player who grants it but declines the friends permission still
    // goes on, and `ReadFriendlistPermission` records the difference.
    if (SocialNetwork::Get().CurrentToken()) {
        SendFacebookToken();
        return;
    }
    Log::Info("User cancelled login");
    // Has to come before `Login` below, which would otherwise choose Facebook and show the prompt
    // again.
    Prefs::SetInt(PlayerLoggedInWithFacebook, 0);
    tryToLinkDeviceID = false;
    if (!Answer(Method::Facebook, false) && !ShouldLink())
        Login();
}

void SessionLogin::SendFacebookToken()
{
    // Only a newly made choice marks the user data for tracking; a start with Facebook already
    // chosen does not.
    if (!IsChosen(PlayerLoggedInWithFacebook)) {
        Prefs::SetInt(PlayerLoggedInWithFacebook, 1);
        PlayFabUserData::WillSendUserDataForTracking = true;
    }
    ReadFriendlistPermission();

    const QString token = SocialNetwork::Get().CurrentToken().value_or(SocialToken()).tokenString;
    // After `SwitchAccount` has dropped the login this is false, so the same method then logs in
    // with the token that could not be linked.
    if (ShouldLink()) {
        BackendClient::Get().LinkFacebookAccount(
            token, [] { Get().Linked(Method::Facebook); },
            [](const BackendError& error) { Get().LinkFailed(Method::Facebook, error); });
    } else {
        BackendClient::Get().LoginWithFacebook(
            token, [](const LoginResult& result) { Get().LoggedIn(Method::Facebook, result); },
            [](const BackendError& error) { Get().LoginFailed(Method::Facebook, error); });
    }
}

// Left chosen after a failure, Facebook would log the next start in to another account.
void SessionLogin::RestoreFacebookChoice()
{
    // A choice made before this attempt survives the failure, so a passing error does not cost the
    // player the Facebook login.
    if (!facebookWasChosen)
        PlayFabHandler::LogoutFacebook();
}

// Apple

void SessionLogin::BeginApple()
{
    tryToLinkDeviceID = true;
    AppleSignInHandler::Login([] { Get().SendAppleToken(); });
}

void SessionLogin::SendAppleToken()
{
    // Sign-in ended without an identity. The session's own login moves on to the device id, while
    // a button's attempt is given up.
    if (!AppleSignInHandler::HasIdentity()) {
        FallBackFrom(Method::Apple);
    } else if (ShouldLink()) {
        BackendClient::Get().LinkApple(
            AppleSignInHandler::IdentityToken(), [] { Get().Linked(Method::Apple); },
            [](const BackendError& error) { Get().LinkFailed(Method::Apple, error); });
    } else {
        BackendClient::Get().LoginWithApple(
            AppleSignInHandler::IdentityToken(),
            [](const LoginResult& result) { Get().LoggedIn(Method::Apple, result); },
            [](const BackendError& error) { Get().LoginFailed(Method::Apple, error); });
    }
}

// Links

bool SessionLogin::ShouldLink() const
{
    return !isLoggingIn && PlayFabHandler::IsClientLoggedIn();
}

void SessionLogin::Linked(Method method)
{
    // Cleared before the callback runs, so that a login it asks for is not turned away as busy.
    tryToLinkDeviceID = false;
    if (method == Method::Facebook) {
        Log::Info("PlayFab Facebook link success");
        PlayFabUserData::LoadFacebookData();
    } else {
        Log::Info("PlayFab Apple link success");
        Prefs::SetInt(PlayerLoggedInWithApple, 1);
    }
    Answer(method, true);
    LoadChain::GetUserData();
}

void SessionLogin::LinkFailed(Method method, const BackendError& error)
{
    const QString prefix = method == Method::Facebook ? "OnLinkFacebookFailure: " : "OnLinkAppleFailure: ";
    Log::Info(prefix + error.report + " - " + error.codeName);
    // The attempt is not over yet: the button is not answered and `tryToLinkDeviceID` stays set
    // until the login to the other account ends.
    if (BelongsToAnotherAccount(error.code)) {
        SwitchAccount(method);
        return;
    }

    if (method == Method::Facebook)
        RestoreFacebookChoice();
    else if (IsRejectedToken(error.code))
        AppleSignInHandler::ForgetIdentity();
    // Must be cleared before `RenewLogin`, which does nothing while an attempt counts as running.
    tryToLinkDeviceID = false;
    Answer(method, false);
    if (error.code == Code::NotAuthenticated)
        RenewLogin();
}

void SessionLogin::SwitchAccount(Method method)
{
    // `LoggedIn` clears this when the switch works. If it fails, `GiveUp` sees it and logs in
    // again to return to the account that was left.
    isSwitchingAccount = true;
    DropLogin();
    if (method == Method::Facebook)
        SendFacebookToken();
    else
        SendAppleToken();
}

// Outcomes

void SessionLogin::LoggedIn(Method method, const LoginResult& result)
{
    Prefs::SetString(APP_VERSION, Device::AppVersion());
    // On a switch to another account through Facebook, the Apple choice is dropped, since a later
    // fallback from Facebook would go on to Apple and could reach the account just left.
    if (method == Method::Apple)
        Prefs::SetInt(PlayerLoggedInWithApple, 1);
    else if (method == Method::Facebook && isSwitchingAccount)
        Prefs::SetInt(PlayerLoggedInWithApple, 0);
    ReadFriendlistPermission();
    TakePlayerId(result.playFabId);
    CrashlyticsLogCreator::SetUserId();

    // `Login` has already done this for the session's own attempt, but a button's login gets here
    // without it. It comes before `isLoggedIn` is set and the listeners are told.
    CloudSave::HoldUntilDecided();
    PlayFabHandler::isLoggedIn = true;
    PlayFabHandler::isBanned = false;
    PlayFabHandler::OnPlayFabLogin.Invoke();

    // A button's attempt may still be running when the device id's login ends.
    if (method != Method::DeviceID) {
        tryToLinkDeviceID = false;
        LinkDeviceID();
    }
    // The total is in cents, so 1999 becomes 19.99. The conversion comes before the division,
    // which would otherwise drop the cents.
    if (const auto cents = result.playerProfile.totalValueToDateInUSD)
        FirebaseEventCreator::LocalLifetimeRevenue = static_cast<double>(*cents) / 100;
    PlayFabUserData::SetPlayfabData(result);
    isLoggingIn = false;
    isSwitchingAccount = false;
    waitForInternetConnection = false;

    if (method == Method::Facebook) {
        PlayFabUserData::LoadFacebookData();
        // Only a Facebook login started by a button can earn the bonus. This has to be checked
        // before `Answer`, which takes the callback away.
        if (facebookLoginFinishedCallback && Prefs::GetInt(HasReceivedLoginCoins) == 0)
            SessionHooks::OnLoginBonusEarned.Invoke(LOGIN_BONUS_COINS);
    }
    Answer(method, true);
    Prefs::SetInt(HasReceivedLoginCoins, 1);

    // `Restart` and not `GetUserData`, because the account may have changed and earlier answers
    // may belong to the former one.
    LoadChain::Restart();
    PlayFabAndroidPushNotifications::playFabId = result.playFabId;
    if (!CurrentPlatform::Is(CurrentPlatform::FIREOS))
        FirebaseInitializer::WhenInitialized(&PlayFabAndroidPushNotifications::RegisterForPush);
}

void SessionLogin::LoginFailed(Method method, const BackendError& error)
{
    Log::Error("PlayFab login failure: " + error.report + " Code: " + error.codeName);
    if (isLoggingIn)
        DropLogin();
    if (error.code == Code::AccountBanned)
        Log::Info("PlayFab Player is banned");
    if (error.code == Code::AccountBanned || error.code == Code::AccountDeleted)
        PlayFabHandler::isBanned = true;

    // Without a login nothing is saved, and a server that did not answer may be back soon.
    if (error.code == Code::ConnectionError) {
        // The login is checked again when the 30 seconds are over, as another attempt may have
        // succeeded by then. One still running makes `ReLogin` do nothing.
        GameLoop::PostAfter(UNANSWERED_LOGIN_RETRY_SECONDS, [] {
            if (!PlayFabHandler::isLoggedIn)
                Get().ReLogin();
        });
    }

    // The first rejected token asks Apple for a new identity. `appleWasAskedAgain` is then set, so
    // a second rejection goes on to `FallBackFrom` instead of asking forever.
    if (method == Method::Apple && IsRejectedToken(error.code) && !std::exchange(appleWasAskedAgain, true)) {
        AppleSignInHandler::ForgetIdentity();
        BeginApple();
        return;
    }
    if (method == Method::Facebook)
        RestoreFacebookChoice();
    FallBackFrom(method);
}

void SessionLogin::FallBackFrom(Method method)
{
    // The device id is last, so nothing follows it. With both identities chosen and every login
    // failing, the order is Facebook, Apple, device id, and then `GiveUp`.
    const bool hasNextMethod = method == Method::Apple || (method == Method::Facebook && !tryingToLoginWithDeviceID);
    if (!isLoggingIn || !hasNextMethod) {
        GiveUp(method);
        return;
    }

    // `isLoggingIn` stays set, so the session remains busy between two methods. `BeginApple` sets
    // this flag again if Apple is next.
    tryToLinkDeviceID = false;
    Answer(method, false);
    if (method == Method::Facebook && IsChosen(PlayerLoggedInWithApple))
        BeginApple();
    else if (IsDeviceLoginOff())
        GiveUp(method);
    else
        LoginWithDeviceID();
}

void SessionLogin::GiveUp(Method method)
{
    // Cleared first, since the `ReLogin` at the end is ignored while an attempt counts as running.
    isLoggingIn = false;
    // When the device id fails, a button's attempt may still be running and keeps its flag.
    if (method != Method::DeviceID)
        tryToLinkDeviceID = false;
    if (!Answer(method, false))
        LoadChain::ReleaseStartScreen();
    // The other account would not have the player, so back to the one that was left for it.
    if (std::exchange(isSwitchingAccount, false))
        ReLogin();
}

bool SessionLogin::Answer(Method method, bool success)
{
    if (method == Method::DeviceID)
        return false;
    // The callback is taken out before it is called. It is therefore answered only once, and if it
    // starts a new attempt, that attempt's callback is not lost.
    const auto callback =
        std::exchange(method == Method::Facebook ? facebookLoginFinishedCallback : appleLoginFinishedCallback, {});
    const bool waited = bool(callback);
    callback(success);
    return waited;
}
