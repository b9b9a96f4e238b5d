#pragma once

#include "platform/scene/Popup.h"

// A popup that explains the system's permission question before that is asked, with a pointer on one of its answers.
class PrePrompt : public Popup {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_ITEM(QQuickItem, arrow)
    VIEW_OPTION(QPointF, arrowAllowPosition)
    VIEW_OPTION(QPointF, arrowDontAllowPosition)
    VIEW_STATE(bool, allowSelected, true)

public:
    void Hide() { SetActive(false); }

    Q_INVOKABLE void InfoButtonPressed(bool allow);
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void Open();

    void Update() override;
    void OnBackKey() override { CloseButtonPressed(); }

private:
    double denyInfoButtonInteraction = 0;
};

class AppTrackingPopup : public PrePrompt {
    Q_OBJECT
    QML_ELEMENT

public:
    // Only while the system wants an answer: three times at most, a week or more apart.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void DebugShow() { Open(); }

    Q_INVOKABLE void AllowButtonPressed();
};

class iOSNotificationsPopup : public PrePrompt {
    Q_OBJECT
    QML_NAMED_ELEMENT(IOSNotificationsPopup)
    VIEW_OPTION(bool, canShow, true)

public:
    static bool HasSeenPopup();
    static void SetHasSeenPopup(bool seen);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void ConfirmButtonPressed();
};
