#pragma once

#include "backend/account/PlayerName.h"
#include "platform/scene/Popup.h"

// The popup in which the player chooses the name that others see.
class EditName : public Popup {
    Q_OBJECT
    QML_ELEMENT

public:
    // How the name is drawn: white, black once the backend has accepted it, or red for the refusal.
    enum class NameState { Current, Accepted, Rejected };
    Q_ENUM(NameState)

    VIEW_STATE(QString, infoText)
    VIEW_STATE(QString, nameHolder)
    VIEW_STATE(NameState, nameState, NameState::Current)
    VIEW_STATE(bool, keyboardIsOpen)
    VIEW_STATE(bool, spinner)
    Q_PROPERTY(int maxNameLength MEMBER MaxNameLength CONSTANT)

public:
    static constexpr int MaxNameLength = PlayerName::MAX_LENGTH;
    static QString CheckNameForLength(const QString& name) { return PlayerName::Cut(name); }

    // A name has passed the filter and is on its way to the backend, which may still refuse it.
    static inline Event<> OnEditUserName;

    // Each with a line that says where the name will appear.
    Q_INVOKABLE void ShowJackot();
    Q_INVOKABLE void ShowTournament();
    // For the profile's edit button: opens with the keyboard up.
    Q_INVOKABLE void ShowForProfile();
    void Hide() { SetActive(false); }

    Q_INVOKABLE void EditButtonPressed();
    Q_INVOKABLE void KeyboardDone(const QString& text);
    Q_INVOKABLE void KeyboardCancelled() { keyboardIsOpen = false; }
    Q_INVOKABLE void CloseButtonPressed() { Hide(); }

    void UpdateDisplayName(const QString& newDisplayName);

protected:
    void OnEnable() override { ResetNameHolder(); }
    void OnDisable() override { KeyboardCancelled(); }
    void OnBackKey() override;

private:
    void Show(const QString& info);
    void UpdateDisplayNameSuccess();
    void UpdateDisplayNameError();
    void ResetNameHolder();

    RoutineHandle pendingReset;
};
