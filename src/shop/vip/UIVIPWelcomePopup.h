#pragma once

#include "platform/scene/Popup.h"

// Invites a regular player to the VIP club.
class UIVIPWelcomePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    Q_INVOKABLE void GoButtonPressed();
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnBackKey() override { GoButtonPressed(); }
};
