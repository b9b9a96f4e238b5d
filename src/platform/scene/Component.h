#pragma once

#include "platform/core/Event.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/GuardedElement.h"
#include "platform/scene/Routine.h"
#include "platform/scene/ViewState.h"

#include <QQuickItem>

// An item with a life cycle and routines: the base of every controller.
//
// It is active while it is visible on the stage. At its first activation it is created and enabled, inside the
// activating call, and it is started before its first update. Its methods may be called before any of that.
class Component : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(GameObject)
    // Set on a component that groups popups, so that it comes to the front with them.
    VIEW_OPTION(bool, holdsPopups)

public:
    explicit Component(QQuickItem* parent = nullptr);
    ~Component() override;

    Q_INVOKABLE void SetActive(bool active) { SetItemActive(this, active); }
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const { return enabled; }

    // Shows or hides any item, and enables or disables the components in it, parents first.
    static void SetItemActive(QQuickItem* item, bool active);

    // Runs the routine's first step now. Does nothing on an inactive component.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle CallAfter(double seconds, std::function<void()> action);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only for a component that was created.
    virtual void OnDestroy() {}

    // The game was minimised or restored. Only active components hear it.
    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool event(QEvent* event) override;

private:
    friend class LifeCycle;
    friend class Popup;

    // For the scene layer's own subclasses, so that theirs need not call the base's OnEnable and OnDisable.
    virtual void ActivityChanged(bool /*active*/) {}

    bool live = false; // on the stage, and so able to be found and activated
    bool created = false;
    bool enabled = false;
    bool announced = false; // has had OnEnable and is owed OnDisable
    bool started = false;
    bool destroyed = false;
};

// The first component of a class in the open scene or among the persistent objects, active or not; null if none.
Component* FindComponent(const QMetaObject& type);
// The same by object name, which is the class's name unless the scene gives another.
Component* FindComponent(const QString& name);
// Throws when there is none.
Component& RequireComponent(const QMetaObject& type);

template <std::derived_from<Component> T>
T* Find()
{
    return static_cast<T*>(FindComponent(T::staticMetaObject));
}

template <std::derived_from<Component> T>
T* Require()
{
    return static_cast<T*>(&RequireComponent(T::staticMetaObject));
}

// Disables and deletes an item, with everything in it, at the end of the frame.
void Destroy(QQuickItem* item);
