#pragma once

#include "platform/scene/Popup.h"

// The settings' privacy screen: the policy, and for players within the EU the consent question once more.
class PrivacyPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, offersConsent)

public:
    static inline bool IsOpen = false;
    // Account deletion is not offered: its button stays hidden.
    static inline Event<> OnDeleteAccountPressed;

    Q_INVOKABLE void Show();
    void Hide() { SetActive(false); }

    Q_INVOKABLE void ConsentButtonPressed();
    Q_INVOKABLE void PrivacyPolicyButtonPressed();
    Q_INVOKABLE void DeleteAccountButtonPressed();
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnEnable() override { IsOpen = true; }
    void OnDisable() override { IsOpen = false; }
    void OnBackKey() override { CloseButtonPressed(); }
};
