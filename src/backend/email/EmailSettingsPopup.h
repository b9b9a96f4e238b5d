#pragma once

#include "backend/email/EmailPopup.h"
#include "platform/time/DateTime.h"

// Shows whether the known contact address is verified and subscribed, and lets the player change or delete it.
class EmailSettingsPopup : public EmailPopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, sendEmailButtonText)
    // The two notices under the address.
    VIEW_STATE(bool, emailWasSend)
    VIEW_STATE(bool, unsubscribed)

public:
    static inline bool IsOpen = false;

    // When the address was last sent from here.
    static DateTime ContactMailUpdateTimestamp();
    static void SetContactMailUpdateTimestamp(DateTime time);

    Q_INVOKABLE void Show();
    void Hide() override { SetActive(false); }
    Q_INVOKABLE void OnDeleteEmailButtonPressed();

protected:
    void OnCreate() override;
    void OnEnable() override { IsOpen = true; }
    void OnDisable() override;

    void UpdateContactEmailSuccess() override;
    void UpdateContactEmailError() override { emailWasSend = false; }

private:
    void PlayerProfileUpdated();
    void EmailStateUpdate();
    void TakeAnswer(bool& arrived);
    void UpdateButtonState();
    void DeleteContactEmailSuccess();

    bool playerProfileUpdated = false;
    bool emailStateUpdate = false;
};
