/*
 * Follows a finger, or the mouse while held, through an event filter on the window and turns its
 * path into the signals of the touch areas it meets. Presses and moves are hit-tested down the
 * item tree by TouchedItem; the result updates two pointers, the area pressed and the area now
 * covered. The first area made creates the filter, so Stage::Window() must exist by then.
 */
#include "platform/ui/TouchArea.h"

#include "platform/scene/Stage.h"

#include <QQuickWindow>

namespace {

// Qt Quick sends a drag only to the item on which it began, so the finger is followed at the window.
class Finger : public QObject {
public:
    explicit Finger(QQuickWindow* window) : QObject(window), window(window) { window->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Press(event);
            break;
        case QEvent::TouchBegin:
            Press(event);
            break;
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
            if (down)
                MoveOver(AreaUnder(event));
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            Lift();
            break;
        default:
            break;
        }
        return false;
    }

    TouchArea* AreaUnder(QEvent* event) const
    {
        const QPointF point = static_cast<QPointerEvent*>(event)->point(0).position();
        // An item of another kind in front, or an area that is not interactable, gives null and so
        // hides the areas beneath it.
        auto* area = qobject_cast<TouchArea*>(TouchedItem(window->contentItem(), point));
        return area && area->interactable ? area : nullptr;
    }

    void Press(QEvent* event)
    {
        if (std::exchange(down, true))
            return;
        pressedArea = AreaUnder(event);
        MoveOver(pressedArea);
        if (pressedArea)
            Q_EMIT pressedArea->pressed();
    }

    void MoveOver(TouchArea* area)
    {
        if (area == coveredArea)
            return;
        // The new area is stored before the signal goes out, and QPointer turns null if a handler
        // deletes an area.
        if (const QPointer<TouchArea> left = std::exchange(coveredArea, area))
            Q_EMIT left->exited();
        if (coveredArea)
            Q_EMIT coveredArea->entered();
    }

    void Lift()
    {
        down = false;
        // Press on A, slide to B, lift: A entered, pressed, exited, B entered, A released, B
        // exited.
        if (const QPointer<TouchArea> area = std::exchange(pressedArea, nullptr))
            Q_EMIT area->released();
        MoveOver(nullptr);
    }

    QQuickWindow* window;
    bool down = false;
    QPointer<TouchArea> pressedArea;
    QPointer<TouchArea> coveredArea;
};

} // namespace

QQuickItem* TouchedItem(QQuickItem* item, QPointF point)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const auto isInside = [&] { return item->contains(item->mapFromScene(point)); };
    // Without clipping, children may reach outside their parent, so they are searched even where
    // the point misses it.
    if (item->clip() && !isInside())
        return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Siblings A, B, C with z 0, 1, 0 sort to A, C, B and are tried from the back: B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* touched = TouchedItem(*child, point))
            return touched;
    }
    return item->acceptedMouseButtons().testFlag(Qt::LeftButton) && isInside() ? item : nullptr;
}

TouchArea::TouchArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    static QPointer<QObject> finger;
    // The window owns the filter, so this pointer is null again once that window is destroyed.
    if (!finger)
        finger = new Finger(Stage::Window());
}

void TouchArea::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
