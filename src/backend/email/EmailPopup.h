#pragma once

#include "backend/email/EditEmail.h"
#include "platform/scene/Popup.h"

// Says that a verification mail is on its way.
class EmailSentPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    Q_INVOKABLE void OKButtonPressed();

protected:
    void OnBackKey() override { OKButtonPressed(); }
};

// What the offer and the settings share: an address field, and a button that asks for a verification mail.
class EmailPopup : public Popup {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_STATE(bool, spinner)
    VIEW_STATE(bool, canSend)
    VIEW_ITEM(EditEmail, editMail)
    VIEW_ITEM(EmailSentPopup, emailSentPopup)

public:
    virtual void Hide() = 0;

    Q_INVOKABLE void OnSendEmailButtonPressed();
    Q_INVOKABLE void OnCloseButtonPressed();

protected:
    void OnBackKey() override;

    virtual void UpdateContactEmailSuccess() = 0;
    virtual void UpdateContactEmailError() = 0;

    // Around each change of the address on the backend.
    void BeginRequest();
    void EndRequest(bool succeeded);
};
