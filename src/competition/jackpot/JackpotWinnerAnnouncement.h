#pragma once

#include "progression/avatars/UserAvatar.h"

// A banner that slides in from above when somebody has just won the jackpot.
class JackpotWinnerAnnouncement : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, contentText)
    VIEW_STATE(bool, canBePressed)
    // It rests at y = 0 while it is shown.
    VIEW_ITEM(QQuickItem, banner)
    VIEW_ITEM(UserAvatar, userAvatar)

public:
    Q_INVOKABLE void NotificationPressed();

protected:
    void OnStart() override;

private:
    void Show();
    void Activate();
    void SlideOut(double delay);
};
