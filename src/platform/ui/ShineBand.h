#pragma once

#include "platform/ui/RasterItem.h"

// A slanted band of light, cut to a rounded rectangle or to a picture's shape.
class ShineBand : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    // From 0, out of sight on the left, to 1, out of sight on the right.
    KIT_PROPERTY(qreal, position, Repaint)
    KIT_PROPERTY(qreal, strength, Repaint, 0.6)
    KIT_PROPERTY(qreal, radius, Repaint)
    KIT_PROPERTY(QString, mask, Repaint)

public:
    using RasterItem::RasterItem;

protected:
    void Paint(QPainter& painter) const override;
    QRectF PaintedArea() const override;
    QString LookKey() const override;
    qreal Resolution() const override;

private:
    // What the band is cut to.
    QRectF Shape() const;
};
