#pragma once

#include "platform/scene/Popup.h"
#include "platform/standins/SandboxPerson.h"

// Stands in for a sign-in service's own screen: the player signs in under any name.
class SandboxSignInSheet : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, service)
    VIEW_STATE(QString, name)
    VIEW_STATE(QString, portrait)
    VIEW_STATE(bool, canContinue)

public:
    // Cancelling answers with nobody.
    static void Ask(const QString& service, Callback<std::optional<SandboxPerson>> onAnswer);

    Q_INVOKABLE void NameEdited(const QString& text);
    Q_INVOKABLE void Answer(bool confirmed);

protected:
    void OnBackKey() override { Answer(false); }

private:
    SandboxPerson Person() const { return {name->simplified()}; }

    Callback<std::optional<SandboxPerson>> onAnswer;
};

// Stands in for the social network's choice of friends to invite.
class SandboxInviteSheet : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, title)
    VIEW_STATE(QString, message)
    // Each with `id`, `name` and `portrait`.
    VIEW_STATE(QVariantList, friends)
    VIEW_STATE(QStringList, chosenIds)

public:
    static void Ask(const QString& title, const QString& message, Callback<QStringList> onAnswer);

    Q_INVOKABLE void Toggle(const QString& id);
    Q_INVOKABLE void Answer(bool confirmed);

protected:
    void OnBackKey() override { Answer(false); }

private:
    Callback<QStringList> onAnswer;
};
