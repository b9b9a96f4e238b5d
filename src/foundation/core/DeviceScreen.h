#pragma once

#include "platform/scene/Component.h"

// The window's shape. The layout adapters have a wider idea of a tablet: see `IPadPosition::IsIPad`.
namespace DeviceScreen {

// The long side over the short one.
double Ratio();
bool IsIPad();
bool IsLargeScreen();

} // namespace DeviceScreen

// Reports the window's orientation in its first frame and whenever it turns.
class DeviceOrientation : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr auto Portrait = "portrait";
    static constexpr auto Landscape = "landscape";

    QString currentOrientation;
    Event<QString> OrientationChangedEvent;

protected:
    void Update() override;
};
