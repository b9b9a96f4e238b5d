#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Stage.h"

// The first T that a scene creates outlives that scene; the copies in later scenes destroy themselves.
// Bindings to the scene end with it, so a persistent object should have none.
template <class T>
class PersistentSingleton : public Component {
public:
    static T* instance() { return registered ? registered.data() : Find<T>(); }

protected:
    void OnCreate() override
    {
        if (registered) {
            Destroy(this);
            return;
        }
        registered = static_cast<T*>(this);
        setParent(Stage::PersistentLayer());
        setParentItem(Stage::PersistentLayer());
    }

private:
    static inline QPointer<T> registered;
};

// Keeps what is declared inside it across scene loads.
class DontDestroyObject : public PersistentSingleton<DontDestroyObject> {
    Q_OBJECT
    QML_ELEMENT
};

// The same for input handlers that every scene declares and only one of which may live.
class SingletonEventSystem : public PersistentSingleton<SingletonEventSystem> {
    Q_OBJECT
    QML_ELEMENT
};
