#pragma once

#include "platform/scene/Component.h"

// Reminds a player who leaves a ready bonus behind, and tells analytics what brought one back.
class NotificationTracker : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;

private:
    bool IsSpare() const { return Find<NotificationTracker>() != this; }

    RoutineHandle iOSNotificationRoutine;
};
