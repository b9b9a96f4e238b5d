#pragma once

#include "platform/core/Log.h"

#include <QtQml/qqml.h>

#include <concepts>

class Component;

// An exception must not unwind through the QML engine. The engine makes every object as a QQmlElement<T> and calls
// its methods through qt_metacall, so specialising that wrapper guards every button of every controller at once.
template <std::derived_from<Component> T>
class QQmlPrivate::QQmlElement<T> final : public T {
public:
    ~QQmlElement() override { qdeclarativeelement_destructor(this); }

    // The engine allocates more than the object's size.
    static void operator delete(void* memory) { ::operator delete(memory); }
    static void operator delete(void*, void*) {}

    int qt_metacall(QMetaObject::Call call, int id, void** arguments) override
    {
        int remaining = -1;
        Guarded([&] { remaining = T::qt_metacall(call, id, arguments); });
        return remaining;
    }
};
