#pragma once

#include "platform/scene/Popup.h"

// Asks twice, and then deletes the player's account.
class DeleteAccountPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    // Empty, and the buttons hidden, in the pause between the questions.
    VIEW_STATE(QString, text)
    VIEW_STATE(bool, secondQuestion)
    VIEW_STATE(bool, loader)

public:
    static inline bool IsOpen = false;

    Q_INVOKABLE void Show();
    void Hide() { SetActive(false); }

    // Neither does anything while the deletion runs.
    Q_INVOKABLE void OnYesButtonPressed();
    Q_INVOKABLE void OnNoButtonPressed();

protected:
    void OnEnable() override { IsOpen = true; }
    void OnDisable() override { IsOpen = false; }
    void OnBackKey() override { OnNoButtonPressed(); }

private:
    Routine AskAgain();
};
