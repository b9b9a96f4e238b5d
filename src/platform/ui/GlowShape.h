#pragma once

#include "platform/ui/WheelLayer.h"

// A soft, round light: the picture "ui/glow", stretched to the item, drawn as rings of shaded corners in place of a
// texture. It is often large and faint, and blended over the screen in every frame; as shapes, no texture is read,
// and the item's corners, where the light is nothing, are not drawn at all. It looks as the picture, painted for the
// screen and stretched, does. The renderer that draws only pictures shows the picture itself.
class GlowShape : public WheelLayer {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GlowShape(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;
    QRectF Placed() const override { return boundingRect(); }
};
