/*
 * Small helpers for scene items: switching them on and off, listening to their events, and
 * measuring or placing them by their middle.
 */
#include "foundation/helpers/ItemExtensions.h"

namespace {

class EventTrigger : public QObject {
public:
    // The item becomes the filter's parent and so deletes it; callers have nothing to free.
    EventTrigger(QQuickItem* item, QEvent::Type type, Action action)
        : QObject(item), type(type), action(std::move(action))
    {}

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type)
            action();
        return false;
    }

    QEvent::Type type;
    Action action;
};

} // namespace

void SceneObjectExtension::ActivateIfInactive(QQuickItem* item)
{
    // Qt also reports an item as not visible when an ancestor is hidden.
    if (!item->isVisible())
        Component::SetItemActive(item, true);
}

void SceneObjectExtension::DeactivateIfActive(QQuickItem* item)
{
    if (item->isVisible())
        Component::SetItemActive(item, false);
}

void EventTriggerExtension::AddEvent(QQuickItem* trigger, QEvent::Type type, Action action)
{
    trigger->installEventFilter(new EventTrigger(trigger, type, std::move(action)));
}

QPointF CentreIn(const QQuickItem* item, const QQuickItem* space)
{
    return item->mapToItem(space, QPointF(item->width(), item->height()) / 2);
}

void PlaceCentre(QQuickItem* item, QPointF centre)
{
    // Uses the unscaled size, which is right for an item that scales about its centre, Qt's
    // default.
    item->setPosition(centre - QPointF(item->width(), item->height()) / 2);
}

double Distance(QPointF from, QPointF to)
{
    return std::hypot(to.x() - from.x(), to.y() - from.y());
}
