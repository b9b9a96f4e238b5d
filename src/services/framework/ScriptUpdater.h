#pragma once

#include "platform/scene/Component.h"

// Gives code that is no component a call on every frame.
class ScriptUpdater : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<> OnUpdate;

protected:
    void Update() override { OnUpdate.Invoke(); }
};
