#pragma once

#include "platform/scene/Component.h"

// The first scene. It starts the game's own logic, then waits, for as long as it takes, for the player's data.
class StartScreen : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(double, showContactSeconds, 10)
    VIEW_STATE(QString, infoText)
    VIEW_STATE(bool, loading, true)
    VIEW_STATE(bool, canCopyId)
    VIEW_STATE(bool, contactShown)
    VIEW_STATE(bool, loginOffered)
    VIEW_STATE(bool, loginBubbleShown)

public:
    static StartScreen* instance() { return Find<StartScreen>(); }

    bool waitingForPlayerData = true;

    // The session's load chain has ended, or was skipped.
    void PlayerDataLoaded();
    void ShowLoader() { loading = true; }
    // Leaves for the lobby, as soon as app analytics are ready.
    void HideLoader();

    Q_INVOKABLE void FacebookLoginButtonPressed();
    Q_INVOKABLE void CopyToClipboardButtonPressed();
    Q_INVOKABLE void ContactButtonPressed();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowInfo();
    void StartButtonPressed();

    bool waitForFirebase = false;
    bool leaving = false;
};
