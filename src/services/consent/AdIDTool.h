#pragma once

#include "platform/scene/Component.h"

// Fetches the device's advertising id when it starts.
class AdIDTool : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline bool AdIDReady = false;
    static inline bool trackingEnabled = false;
    static inline QString advertisingId;

protected:
    void OnStart() override;
};
