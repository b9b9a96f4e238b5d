#pragma once

#include "platform/services/AppleSignIn.h"
#include "platform/services/SocialNetwork.h"
#include "platform/standins/SandboxPerson.h"

// A social network without passwords. It remembers who is signed in from one run to the next.
class SandboxSocialNetwork : public QObject, public SocialNetwork {
public:
    // Its sheets are drawn by the game itself, so the game is never hidden.
    void Initialize(Action onDone, Callback<bool> onGameShown) override;
    bool IsInitialized() const override { return initialized; }
    void ActivateApp() override;
    void LogAppEvent(const QString& name) override;

    std::optional<SocialToken> CurrentToken() const override;
    void RefreshToken(Action onDone) override;
    void LogIn(const QStringList& readPermissions, Action onDone) override;
    void LogOut() override;

    void GetOwnProfile(Callback<SocialProfile> onResult, OnError onError) override;
    void GetPicture(const QString& userId, Callback<QImage> onResult, OnError onError) override;
    void AppRequest(const QString& message, const QString& title, Callback<QStringList> onDone) override;

private:
    bool initialized = false;
    std::optional<SandboxPerson> signedIn;
};

class SandboxAppleSignIn : public AppleSignIn {
public:
    bool IsSupported() const override;
    void LogIn(Callback<AppleCredential> onSuccess, Action onError) override;
};
