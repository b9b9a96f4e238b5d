#include "platform/scene/LifeCycle.h"

#include "platform/scene/Component.h"

#include <QSet>

namespace {

using Snapshot = QList<QPointer<Component>>;

int holds = 0;
QList<Component*> components;
// The enabled components. One that is disabled leaves a null behind, so that a pass over them is not disturbed.
std::vector<Component*> active;
// Made by a Repeater, ListView or Loader after their scene, and not yet on the stage or not yet whole.
Snapshot arrivals;
QList<QPointer<QQuickItem>> doomed;

void Collect(QQuickItem* item, Snapshot& found)
{
    if (auto* component = qobject_cast<Component*>(item))
        found.append(component);
    for (QQuickItem* child : item->childItems())
        Collect(child, found);
}

Snapshot ComponentsIn(QQuickItem* root)
{
    Snapshot found;
    Collect(root, found);
    return found;
}

// What deleting a tree deletes: the components drawn in it, and after them those that it owns but that draw elsewhere,
// such as a popup lifted in front of the persistent layer, each before those inside it.
Snapshot ComponentsOwnedBy(QQuickItem* root)
{
    Snapshot found = ComponentsIn(root);
    QSet<const Component*> drawn;
    for (const auto& component : std::as_const(found))
        drawn.insert(component.data());
    for (Component* owned : root->findChildren<Component*>()) {
        if (!drawn.contains(owned))
            found.append(owned);
    }
    return found;
}

} // namespace

LifeCycle::Hold::Hold()
{
    ++holds;
}

LifeCycle::Hold::~Hold()
{
    --holds;
}

void LifeCycle::Admit(Component* component)
{
    if (component->live || component->destroyed)
        return;
    component->live = true;
    if (component->objectName().isEmpty()) {
        // A type defined in QML is named like "FooView_QMLTYPE_3"; the controller's class lies under those.
        const QMetaObject* type = component->metaObject();
        while (QByteArray(type->className()).contains("_QML"))
            type = type->superClass();
        component->setObjectName(type->className());
    }
    components.append(component);
}

void LifeCycle::Sync(Component* component)
{
    const QPointer<Component> alive = component;
    const auto wanted = [&] { return alive && component->live && component->isVisible() && component->window(); };
    if (wanted() == component->enabled)
        return;

    if (component->enabled) {
        component->enabled = false;
        std::ranges::replace(active, component, nullptr);
        component->StopAllRoutines();
        component->ActivityChanged(false);
        if (std::exchange(component->announced, false))
            Guarded([&] { component->OnDisable(); });
        return;
    }

    // Enabled before it is created, so that its creation can start routines.
    component->enabled = true;
    active.push_back(component);
    component->ActivityChanged(true);
    if (!std::exchange(component->created, true))
        Guarded([&] { component->OnCreate(); });
    if (alive && component->enabled && !std::exchange(component->announced, true))
        Guarded([&] { component->OnEnable(); });
}

void LifeCycle::Activate(QQuickItem* root)
{
    for (Component* component : ComponentsIn(root))
        Admit(component);
    Refresh(root);
}

void LifeCycle::Refresh(QQuickItem* root)
{
    for (const auto& component : ComponentsIn(root)) {
        if (!component)
            continue;
        if (component->isComponentComplete() && component->window())
            Admit(component);
        Sync(component);
    }
}

void LifeCycle::TearDown(QQuickItem* root)
{
    Retire(root);
    delete root;
}

void LifeCycle::Retire(QQuickItem* root)
{
    const Snapshot inside = ComponentsOwnedBy(root);
    for (const auto& component : inside) {
        component->live = false;
        component->destroyed = true;
    }
    for (const auto& component : inside) {
        if (component)
            Sync(component);
    }
    for (const auto& component : inside) {
        if (component && std::exchange(component->created, false))
            Guarded([&] { component->OnDestroy(); });
    }
    for (const auto& component : inside)
        components.removeOne(component.data());
}

void LifeCycle::Completed(Component* component)
{
    arrivals.append(component);
}

void LifeCycle::VisibilityChanged(Component* component)
{
    if (holds > 0 || !component->live)
        return;
    // Qt tells children before their parent; components hear it parents first.
    QQuickItem* above = component->parentItem();
    while (above && !qobject_cast<Component*>(above))
        above = above->parentItem();
    const QPointer<Component> alive = component;
    if (above)
        VisibilityChanged(static_cast<Component*>(above));
    if (alive)
        Sync(component);
}

void LifeCycle::Forget(Component* component)
{
    if (component->live)
        components.removeOne(component);
    if (component->enabled) {
        std::ranges::replace(active, component, nullptr);
        component->StopAllRoutines();
    }
}

void LifeCycle::DestroyLater(QQuickItem* item)
{
    doomed.append(item);
}

const QList<Component*>& LifeCycle::Components()
{
    return components;
}

template <class Step>
void LifeCycle::ForEachActive(Step step)
{
    for (size_t i = 0, count = active.size(); i < count; ++i) {
        if (Component* component = active[i])
            Guarded([&] { step(*component); });
    }
}

void LifeCycle::RunStarts()
{
    for (const auto& component : std::exchange(arrivals, {})) {
        if (component && !component->live && !component->destroyed) {
            if (component->window())
                Refresh(component);
            else
                arrivals.append(component);
        }
    }

    std::erase(active, nullptr);
    // To the growing end: what a start activates is started in the same pass.
    for (size_t i = 0; i < active.size(); ++i) {
        Component* component = active[i];
        if (component && !std::exchange(component->started, true))
            Guarded([&] { component->OnStart(); });
    }
}

void LifeCycle::RunUpdates()
{
    ForEachActive([](Component& component) {
        if (component.started)
            component.Update();
    });
}

void LifeCycle::RunLateUpdates()
{
    ForEachActive([](Component& component) {
        if (component.started)
            component.LateUpdate();
    });
}

void LifeCycle::RunDestructions()
{
    while (!doomed.isEmpty()) {
        if (const QPointer<QQuickItem> item = doomed.takeFirst())
            TearDown(item);
    }
}

void LifeCycle::DeliverFocus(bool hasFocus)
{
    ForEachActive([=](Component& component) { component.OnFocus(hasFocus); });
}

void LifeCycle::DeliverPause(bool paused)
{
    ForEachActive([=](Component& component) { component.OnPause(paused); });
}
