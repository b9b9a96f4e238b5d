#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Callback.h"

// Logs the player in, links further identities to the account, and changes accounts when an identity has its own.
//
// A login is either the session's own, by the method that the preferences remember, or a button's. The session's own
// always logs in and falls back from Facebook to Apple to the device id; a button links while there is a login.
class SessionLogin {
public:
    static SessionLogin& Get();

    // Logs in, or goes on with the local data until the network is there.
    void Start();
    // Call it each frame.
    void WatchNetwork();
    // These two do nothing before the start and during another attempt.
    void ReLogin();
    void RenewLogin();

    void LoginWithFacebook(Callback<bool> callback);
    void LoginWithApple(Callback<bool> callback);
    // Nobody will hear how the buttons' attempts ended.
    void DropCallbacks();

    // Whether a login or a link is under way.
    bool IsBusy() const { return isLoggingIn || tryToLinkDeviceID; }

private:
    enum class Method { DeviceID, Facebook, Apple };

    void Login();
    void LoginWithDeviceID();

    void WithFacebook(Action whenReady, Action whenUnavailable);
    void BeginFacebook();
    void FacebookUnavailable();
    void AskForMissingPermissions();
    void FacebookPromptClosed();
    void SendFacebookToken();
    void RestoreFacebookChoice();

    void BeginApple();
    void SendAppleToken();

    bool ShouldLink() const;
    void Linked(Method method);
    void LinkFailed(Method method, const BackendError& error);
    void SwitchAccount(Method method);

    void LoggedIn(Method method, const LoginResult& result);
    void LoginFailed(Method method, const BackendError& error);
    void FallBackFrom(Method method);
    void GiveUp(Method method);
    // False when no button waits for this method.
    bool Answer(Method method, bool success);

    bool initDone = false;
    bool waitForInternetConnection = false;
    // The session's own login is running.
    bool isLoggingIn = false;
    // A Facebook or Apple attempt is running. If it ends in a login, this device moves to that account.
    bool tryToLinkDeviceID = false;
    // Never cleared: once the device id has been tried, a failed Facebook login no longer falls back to it.
    bool tryingToLoginWithDeviceID = false;
    bool isSwitchingAccount = false;
    bool facebookWasChosen = false;
    bool appleWasAskedAgain = false;
    Callback<bool> facebookLoginFinishedCallback;
    Callback<bool> appleLoginFinishedCallback;
};
