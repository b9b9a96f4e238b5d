#pragma once

#include "platform/scene/Component.h"

// Shows testers who is logged in. Other builds hide it.
class Debug_PlayfabLoginState : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, playfabLoginState)
    VIEW_STATE(QString, deviceID)
    VIEW_STATE(QString, playfabID)

protected:
    void OnCreate() override;
    void Update() override;
};
