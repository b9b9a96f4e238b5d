#pragma once

#include <QQuickItem>

// What an item's own `scale` and `rotation` cannot say: a scale for each axis, and a tilt about the x and y axes.
// An item gets one of these only when it needs it.
class AxisTransform : public QQuickTransform {
    Q_OBJECT

public:
    static QPointF Scale(const QQuickItem* item);
    static void SetScale(QQuickItem* item, QPointF scale);
    // In degrees.
    static QPointF Tilt(const QQuickItem* item);
    static void SetTilt(QQuickItem* item, QPointF tilt);

    void applyTo(QMatrix4x4* matrix) const override;

private:
    explicit AxisTransform(QQuickItem* item);

    static AxisTransform* Of(const QQuickItem* item);
    static void Change(QQuickItem* item, QPointF AxisTransform::*field, QPointF value, QPointF neutral);

    QQuickItem* item;
    QPointF stretch{1, 1};
    QPointF tilt;
};
