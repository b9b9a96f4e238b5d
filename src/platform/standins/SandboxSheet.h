#pragma once

#include "platform/scene/Popup.h"

struct SandboxQuestion {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString note MEMBER note)
    Q_PROPERTY(QString confirm MEMBER confirm)
    Q_PROPERTY(QString decline MEMBER decline)
    Q_PROPERTY(bool asksForStars MEMBER asksForStars)

public:
    QString title;
    QString picture;
    QString headline;
    QString text;
    QString note; // what the sandbox does in place of the real thing
    QString confirm;
    QString decline;
    bool asksForStars = false;
};

// The dialog that stands in for the system's own: it lies above the whole game, and goes with its answer.
class SandboxSheet : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(SandboxQuestion, question)

public:
    // The back key declines.
    static void Ask(const SandboxQuestion& question, Callback<bool> onAnswer);

    Q_INVOKABLE void Answer(bool confirmed);

protected:
    void OnBackKey() override { Answer(false); }

private:
    Callback<bool> onAnswer;
};

// Builds a stand-in's screen above everything else.
QQuickItem* AddSandboxScreen(const QString& view);
