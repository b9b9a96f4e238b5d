#pragma once

#include "shell/lobby/SlidePanel.h"

// A slide panel with the buttons that link the player's account: what the side menu and the settings share.
class AccountPanel : public SlidePanel {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_STATE(bool, accountDeleted)
    VIEW_STATE(bool, loggedInWithFacebook)
    VIEW_STATE(bool, loginBonusOffered)
    // Online, and no login is under way.
    VIEW_STATE(bool, canLogIn)

public:
    Q_INVOKABLE void FacebookLoginButtonPressed();
    Q_INVOKABLE void FacebookLogoutButtonPressed();
    Q_INVOKABLE void AppleButtonPressed();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    virtual void SetupButtons();
    void LogInWithFacebook();

private:
    void SetLoginRunning(bool running);
    void LoginCallback(bool success);
    void AppleLoginCallback();

    bool loginRunning = false;
};
