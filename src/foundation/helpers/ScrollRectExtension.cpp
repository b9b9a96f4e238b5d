/*
 * Scrolls a view to an element by reading and writing the view's content properties by name. An
 * element's place is measured in the view's own space, which gives the distance still to scroll.
 * That distance is added to the current offset and turned into a position, and `SetPosition` turns
 * the position back into an offset. The view jumps there at once.
 */
#include "foundation/helpers/ScrollRectExtension.h"

#include "foundation/helpers/ItemExtensions.h"

namespace ScrollRectExtension {
namespace {

// The largest offset that still fills the view; zero or less when the content fits.
double Travel(const QQuickItem* view, Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? view->property("contentWidth").toDouble() - view->width()
                                  : view->property("contentHeight").toDouble() - view->height();
}

const char* OffsetProperty(Qt::Orientation axis)
{
    return axis == Qt::Horizontal ? "contentX" : "contentY";
}

double PositionAfter(const QQuickItem* view, Qt::Orientation axis, double distance)
{
    // With 1000 of content in a view of 400, travel is 600. At offset 150, a further 150 gives 300
    // / 600 = 0.5.
    return NormalizeScrollDistance(view, axis, view->property(OffsetProperty(axis)).toDouble() + distance);
}

void SetPosition(QQuickItem* view, Qt::Orientation axis, double position)
{
    view->setProperty(OffsetProperty(axis), position * Travel(view, axis));
}

void ScrollDown(QQuickItem* view, double distance)
{
    SetPosition(view, Qt::Vertical, std::clamp(PositionAfter(view, Qt::Vertical, distance), 0.0, 1.0));
}

} // namespace

QRectF TransformBoundsTo(const QQuickItem* source, const QQuickItem* target)
{
    return source ? source->mapRectToItem(target, source->boundingRect()) : QRectF();
}

double NormalizeScrollDistance(const QQuickItem* view, Qt::Orientation axis, double distance)
{
    const double travel = Travel(view, axis);
    // Guards the division, and sends a view whose content fits back to offset 0.
    return travel > 0 ? distance / travel : 0;
}

void ScrollElementToCenterVertically(QQuickItem* view, const QQuickItem* element)
{
    // Positive when the element's middle is below the view's, which scrolls further down. Near
    // either end the clamp wins, and the element stays off centre.
    ScrollDown(view, CentreIn(element, view).y() - view->height() / 2);
}

void ScrollElementToTopOfView(QQuickItem* view, const QQuickItem* element)
{
    ScrollDown(view, TransformBoundsTo(element, view).top());
}

double GetHorizontalScrollPositionForElement(const QQuickItem* view, const QQuickItem* element)
{
    return PositionAfter(view, Qt::Horizontal, CentreIn(element, view).x() - view->width() / 2);
}

void ScrollElementToCenterHorizontally(QQuickItem* view, const QQuickItem* element, bool allowOvershoot)
{
    const double position = GetHorizontalScrollPositionForElement(view, element);
    // An unclamped position below 0 or above 1 puts the offset beyond the content's edge.
    SetPosition(view, Qt::Horizontal, allowOvershoot ? position : std::clamp(position, 0.0, 1.0));
}

int GetElementIndexClosestToHorizontalCenter(const QQuickItem* view)
{
    // `value(0)` gives null for an empty list, where indexing would fail.
    const QQuickItem* content = view->property("contentItem").value<QQuickItem*>()->childItems().value(0);
    if (!content)
        return 0;
    const QList<QQuickItem*> elements = content->childItems();
    const auto closest = std::ranges::min_element(elements, {}, [view](const QQuickItem* element) {
        return Distance(CentreIn(element, view), CentreIn(view, view));
    });
    // Without elements the search returns the end, which is also the beginning, so the result is
    // 0. On a tie the earlier element wins.
    return static_cast<int>(closest - elements.begin());
}

} // namespace ScrollRectExtension
