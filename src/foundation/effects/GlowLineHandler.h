#pragma once

#include "platform/scene/Component.h"

// Sweeps a glow along a line every 11 seconds. The glow hides behind the two buttons that stand on the line, and is
// largest near the second.
class GlowLineHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(QQuickItem, glow)
    VIEW_ITEM(QQuickItem, markerLeft_bottom)
    VIEW_ITEM(QQuickItem, markerRight_bottom)
    VIEW_ITEM(QQuickItem, markerButton1_left)
    VIEW_ITEM(QQuickItem, markerButton1_right)
    VIEW_ITEM(QQuickItem, markerButton2_left)
    VIEW_ITEM(QQuickItem, markerButton2_right)

protected:
    void OnEnable() override { StartRoutine(Sweep()); }

private:
    Routine Sweep();
    void MoveGlow(double t);
    bool IsBehindButton(const QQuickItem* left, const QQuickItem* right) const;
};
