/*
 * Gives an item separate x and y scales and a flat imitation of tilt through one extra transform.
 * The static calls find that transform among the item's direct children, and Change creates it
 * when a value first differs from the neutral one. From then on it stays, even at neutral values,
 * until the item that owns it is destroyed.
 */
#include "foundation/tween/AxisTransform.h"

#include <QMatrix4x4>
#include <QtMath>

namespace {

constexpr QPointF EVEN{1, 1};

} // namespace

AxisTransform::AxisTransform(QQuickItem* item) : QQuickTransform(item), item(item)
{
    appendToItem(item);
    // The transform origin depends on the item's size, so a resize has to rebuild the matrix.
    connect(item, &QQuickItem::widthChanged, this, &AxisTransform::update);
    connect(item, &QQuickItem::heightChanged, this, &AxisTransform::update);
}

QPointF AxisTransform::Scale(const QQuickItem* item)
{
    const AxisTransform* axes = Of(item);
    return (axes ? axes->stretch : EVEN) * item->scale();
}

void AxisTransform::SetScale(QQuickItem* item, QPointF scale)
{
    // An even scale lives in the item's own property and an uneven one in `stretch`, with the
    // other part set to 1. Scale multiplies the two, so (2, 2) reads as 2 * (1, 1) and (2, 3) as 1
    // * (2, 3).
    const bool even = scale.x() == scale.y();
    item->setScale(even ? scale.x() : 1);
    Change(item, &AxisTransform::stretch, even ? EVEN : scale, EVEN);
}

QPointF AxisTransform::Tilt(const QQuickItem* item)
{
    const AxisTransform* axes = Of(item);
    return axes ? axes->tilt : QPointF();
}

void AxisTransform::SetTilt(QQuickItem* item, QPointF tilt)
{
    Change(item, &AxisTransform::tilt, tilt, {});
}

void AxisTransform::applyTo(QMatrix4x4* matrix) const
{
    // Seen without perspective, a tilt only shortens the other axis.
    const QVector3D origin(item->transformOriginPoint());
    // Scaling between the two translations keeps the origin in place. A tilt of 60 degrees about y
    // halves the width, since its cosine is 0.5.
    matrix->translate(origin);
    matrix->scale(stretch.x() * std::cos(qDegreesToRadians(tilt.y())),
                  stretch.y() * std::cos(qDegreesToRadians(tilt.x())));
    matrix->translate(-origin);
}

AxisTransform* AxisTransform::Of(const QQuickItem* item)
{
    return item->findChild<AxisTransform*>({}, Qt::FindDirectChildrenOnly);
}

void AxisTransform::Change(QQuickItem* item, QPointF AxisTransform::*field, QPointF value, QPointF neutral)
{
    AxisTransform* axes = Of(item);
    if (!axes && value == neutral)
        return;
    if (!axes)
        axes = new AxisTransform(item);
    axes->*field = value;
    axes->update();
}
