#pragma once

#include <QRectF>

class QQuickItem;

// For a Flickable or a ListView. A position runs from 0, at the left or top, to 1.
namespace ScrollRectExtension {

QRectF TransformBoundsTo(const QQuickItem* source, const QQuickItem* target);
// The distance as a share of how far the view scrolls; 0 when its content fits.
double NormalizeScrollDistance(const QQuickItem* view, Qt::Orientation axis, double distance);

void ScrollElementToCenterVertically(QQuickItem* view, const QQuickItem* element);
void ScrollElementToTopOfView(QQuickItem* view, const QQuickItem* element);
// The position that centres the element; it may lie beyond either end.
double GetHorizontalScrollPositionForElement(const QQuickItem* view, const QQuickItem* element);
void ScrollElementToCenterHorizontally(QQuickItem* view, const QQuickItem* element, bool allowOvershoot);
// Among the children of the view's first item, such as a Row.
int GetElementIndexClosestToHorizontalCenter(const QQuickItem* view);

} // namespace ScrollRectExtension
