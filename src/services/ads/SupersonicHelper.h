#pragma once

#include "platform/scene/Component.h"

// Tells the ad network which device this is, and when the game is paused.
class SupersonicHelper : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override;
    void OnPause(bool paused) override;
};
