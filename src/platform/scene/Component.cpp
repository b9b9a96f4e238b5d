/*
 * Passes an item's Qt Quick events on to LifeCycle: completion, changes of visibility, deferred
 * deletion and, last, destruction. Routines go to RoutineScheduler with the component as their
 * owner. The free functions search LifeCycle's list of components, or act on an item that need not
 * be a component.
 */
#include "platform/scene/Component.h"

#include "platform/scene/LifeCycle.h"
#include "platform/scene/QuickInternals.h"

#include <stdexcept>

namespace {

Routine Delayed(double seconds, std::function<void()> action)
{
    // The coroutine keeps its own copies of both parameters, so `action` survives the wait.
    co_await Seconds(seconds);
    action();
}

template <class Test>
Component* FindIf(Test test)
{
    // Takes the first match in the list's order, and gives null when there is none.
    const auto found = std::ranges::find_if(LifeCycle::Components(), test);
    return found == LifeCycle::Components().end() ? nullptr : *found;
}

} // namespace

Component::Component(QQuickItem* parent) : QQuickItem(parent) {}

Component::~Component()
{
    LifeCycle::Forget(this);
}

bool Component::ActiveSelf() const
{
    return IsVisibleItself(this);
}

void Component::SetItemActive(QQuickItem* item, bool active)
{
    if (IsVisibleItself(item) == active)
        return;
    {
        // setVisible can reach itemChange, and so VisibilityChanged, before it returns; that
        // happens while the hold exists. The inner scope ends the hold before Refresh runs.
        const LifeCycle::Hold hold;
        item->setVisible(active);
    }
    LifeCycle::Refresh(item);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // A disabled component starts nothing: the routine is dropped and the caller gets a default
    // handle. The action of a CallAfter then never runs.
    return enabled ? RoutineScheduler::Start(this, std::move(routine)) : RoutineHandle();
}

RoutineHandle Component::CallAfter(double seconds, std::function<void()> action)
{
    return StartRoutine(Delayed(seconds, std::move(action)));
}

void Component::StopAllRoutines()
{
    RoutineScheduler::StopAll(this);
}

void Component::componentComplete()
{
    QQuickItem::componentComplete();
    LifeCycle::Completed(this);
}

void Component::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        LifeCycle::VisibilityChanged(this);
}

bool Component::event(QEvent* event)
{
    // Qt Quick lets go of a delegate whose row has left the model, or of a Loader's old item, with deleteLater. By
    // then the subclass still exists, so its disable and destroy callbacks can run as for any destroyed component.
    if (event->type() == QEvent::DeferredDelete)
        LifeCycle::Retire(this);
    return QQuickItem::event(event);
}

Component* FindComponent(const QMetaObject& type)
{
    // A class derived from `type` matches too.
    return FindIf([&](const Component* component) { return component->metaObject()->inherits(&type); });
}

Component* FindComponent(const QString& name)
{
    return FindIf([&](const Component* component) { return component->objectName() == name; });
}

Component& RequireComponent(const QMetaObject& type)
{
    Component* component = FindComponent(type);
    // Where FindComponent gives null, a missing type throws here, so callers get a reference
    // without a check of their own.
    if (!component)
        throw std::logic_error(std::string("The scene has no ") + type.className());
    return *component;
}

void Destroy(QQuickItem* item)
{
    LifeCycle::DestroyLater(item);
}

void NameViewItem(QObject* item, const char* name)
{
    // A null item is ignored, and a name that is already set is kept.
    if (item && item->objectName().isEmpty())
        item->setObjectName(name);
}
