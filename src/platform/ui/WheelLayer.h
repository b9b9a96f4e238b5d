#pragma once

#include "platform/ui/KitProperty.h"

#include <QColor>
#include <QQuickItem>

// One layer of a wheel's art, such as its rim, its bulbs or the sunburst behind it: a picture, fitted to the item,
// that is drawn only where it has pixels. A wheel is a stack of round layers the size of the wheel, and most of each
// square is empty, or a thin ring; without a graphics card every drawn pixel counts, empty or not. So the picture is
// cut into tiles: empty ones are left out, and those that are opaque throughout are drawn as opaque, which also
// spares the renderer what lies beneath them.
class WheelLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    KIT_PROPERTY(QString, name, Repaint)
    // Multiplies the picture's colours.
    KIT_PROPERTY(QColor, tint, Repaint, Qt::white)

public:
    explicit WheelLayer(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    // Where the picture stands in the item: fitted, keeping its shape.
    virtual QRectF Placed() const;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Repaint();
    void Resized();

    bool painted = false;
    qint64 resizeFrame = 0;
};
