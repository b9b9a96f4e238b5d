#pragma once

#include "platform/ui/RasterItem.h"
#include "platform/ui/Style.h"

// A ring, a pie or a picture that fills round from the top.
class RadialFill : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    KIT_PROPERTY(qreal, value, Repaint)
    KIT_PROPERTY(bool, clockwise, Repaint, true)
    KIT_PROPERTY(QColor, color, Repaint, Style::gold)
    KIT_PROPERTY(QColor, trackColor, Repaint, Qt::transparent)
    // 0 for a pie.
    KIT_PROPERTY(qreal, thickness, Repaint)
    // Uncovered in place of a colour.
    KIT_PROPERTY(QString, picture, Repaint)

public:
    using RasterItem::RasterItem;

protected:
    void Paint(QPainter& painter) const override;
};
