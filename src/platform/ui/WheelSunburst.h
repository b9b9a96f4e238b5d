#pragma once

#include "platform/ui/WheelLayer.h"

// Turning rays, such as those behind a wheel or a pile of coins: the picture "ui/sunburst", drawn as flat-coloured
// shapes in place of a texture. It is often nearly as large as the window and blended over it in every frame; as
// shapes, only its rays and its central glow are drawn, and with no texture to read. It looks as the picture, painted
// for the screen, does. The renderer that draws only pictures shows the picture itself.
class WheelSunburst : public WheelLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WheelSunburst(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
};
