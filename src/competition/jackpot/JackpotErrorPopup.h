#pragma once

#include "platform/scene/Popup.h"

// Offers the way to support when a jackpot could not be paid.
class JackpotErrorPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    // Raised with the address to which the player's mail should go.
    static inline Event<QString> OnContact;

    Q_INVOKABLE void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void ContactButtonPressed();

protected:
    void OnBackKey() override { CloseButtonPressed(); }
};
