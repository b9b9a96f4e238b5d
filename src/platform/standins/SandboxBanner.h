#pragma once

#include "platform/scene/Component.h"

// A notification, as it drops in at the top of the screen for a few seconds.
class SandboxBanner : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, title)
    VIEW_STATE(QString, text)
    VIEW_STATE(bool, lowered)

public:
    // Takes the place of the one that is showing.
    static void Show(const QString& title, const QString& text, Action onTapped);

    Q_INVOKABLE void Tapped();
    Q_INVOKABLE void Dismiss();

private:
    Routine DismissLater();

    Action onTapped;
};
