#pragma once

#include "platform/scene/Component.h"

// The address field of the two e-mail popups. It only tests what is typed: sending is the popup's business.
class EditEmail : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, emailHolder)
    VIEW_STATE(bool, invalidMailWarning)
    VIEW_STATE(bool, canEdit, true)
    VIEW_STATE(bool, keyboardIsOpen)
    Q_PROPERTY(int maxNameLength MEMBER MaxNameLength CONSTANT)
    Q_PROPERTY(QString defaultInputFieldText MEMBER DEFAULT_TEXT CONSTANT)

public:
    static constexpr int MaxNameLength = 50;
    static inline const QString DEFAULT_TEXT = "your email";

    static bool IsValidEmail(const QString& address);

    Event<> OnValidEmailEntered;
    Event<> OnInvalidEmailEntered;

    Q_INVOKABLE void EditButtonPressed();
    Q_INVOKABLE void KeyboardDone(const QString& text);
    Q_INVOKABLE void KeyboardCancelled() { keyboardIsOpen = false; }

    // Shows the stored address again.
    void ResetEmailHolder();
    void ClearInputField() { emailHolder = DEFAULT_TEXT; }

protected:
    void OnEnable() override { ResetEmailHolder(); }
    void OnDisable() override { KeyboardCancelled(); }

private:
    void UpdateEmail(const QString& newContactEmail);

    RoutineHandle pendingReset;
};
