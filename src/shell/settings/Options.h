#pragma once

#include "shell/lobby/AccountPanel.h"

// The settings panel of the lobby and both tables. Every setting is a preference, written as it changes.
class Options : public AccountPanel {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, soundOn)
    VIEW_STATE(bool, ambientOn)
    VIEW_STATE(bool, hapticsOn)
    VIEW_STATE(bool, notificationsOn)
    VIEW_STATE(bool, trainerOn)
    VIEW_STATE(bool, progressiveOn)
    VIEW_STATE(bool, jackpotWinnerOn)
    VIEW_STATE(bool, goalCompletionOn)
    // 1 to 4.
    VIEW_STATE(int, speed, 2)
    VIEW_STATE(QString, playfabIdText)
    VIEW_STATE(QString, versionText)
    VIEW_STATE(bool, hapticsSupported)
    VIEW_STATE(bool, feedbackTooltipShown)
    VIEW_STATE(bool, emailButtonShown)
    VIEW_STATE(bool, debugButtonShown)

public:
    // Raised whenever the panel is told to hide, even if it is not open.
    static inline Event<> OnClosed;

    // Turns 1 into 0 and anything else into 1. Answers whether the preference is 1 now.
    static bool ToggleValue(const QString& playerPref);

    Q_INVOKABLE void Show();
    void Hide();
    // Shows the stored settings.
    void Refresh();

    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void OnToggleSound();
    Q_INVOKABLE void OnToggleAmbient();
    Q_INVOKABLE void OnToggleHaptics();
    Q_INVOKABLE void OnToggleNotifications();
    Q_INVOKABLE void OnToggleGoalCompletion();
    Q_INVOKABLE void OnToggleTrainer();
    Q_INVOKABLE void OnToggleProgressive();
    Q_INVOKABLE void OnToggleJackpotWinner();
    Q_INVOKABLE void OnToggleSpeed();
    Q_INVOKABLE void OnPrivacyButtonPressed();
    Q_INVOKABLE void OnEmailSettingsButtonPressed();
    Q_INVOKABLE void OnFeedbackButtonPressed();
    Q_INVOKABLE void OnTwitterButtonPressed();
    Q_INVOKABLE void OnFacebookButtonPressed();
    Q_INVOKABLE void DebugPopupPressed();

protected:
    void Update() override;
    void OnBackKey() override;
    void SetupButtons() override;

private:
    bool Toggle(const QString& playerPref);
    void SwitchNotificationsOff();
    void AskForNotifications();
    void SwitchNotificationsOn();

    bool waitForNotificationResponse = false;
    double closeViaEscapeTimer = 0;
};

// The multi-hand table's settings button on squarer screens, where its row of buttons has no room for one.
class IPadSettingsButton : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnCreate() override;
};
