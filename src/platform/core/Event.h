#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <vector>

enum class ListenerId : quint64 { None };

// A typed, synchronous event. A raise calls those who were listening when it began, in order of subscription.
// A listener ends with its owner. A method or plain function is subscribed at most once and can be removed by name;
// a lambda is removed by the id that adding it returned, or with all of its owner's.
template <class... Args>
class Event {
public:
    Event() = default;
    Q_DISABLE_COPY(Event)

    template <std::derived_from<QObject> Owner, class Function>
    ListenerId AddListener(Owner* owner, Function function)
    {
        return Add({owner, function}, Identity(function), false);
    }

    template <class Function>
    ListenerId AddListener(Function function)
    {
        return Add(function, Identity(function), false);
    }

    // The listener is removed before it is called, so it runs once even if it raises the event again.
    template <std::derived_from<QObject> Owner, class Function>
    ListenerId AddOnce(Owner* owner, Function function)
    {
        return Add({owner, function}, Identity(function), true);
    }

    template <class Function>
    ListenerId AddOnce(Function function)
    {
        return Add(function, Identity(function), true);
    }

    template <class Function>
    requires std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>
    void RemoveListener(const QObject* owner, Function function) { Remove(owner, Identity(function)); }

    template <class Function>
    void RemoveListener(Function* function)
    {
        Remove(NO_OWNER, Identity(function));
    }

    void RemoveListener(ListenerId id)
    {
        std::erase_if(listeners, [id](const auto& listener) { return listener->id == id; });
    }

    void RemoveListeners(const QObject* owner)
    {
        std::erase_if(listeners, [owner](const auto& listener) { return listener->callback.Owner() == owner; });
    }

    void RemoveAllListeners() { listeners.clear(); }

    bool HasListeners() const
    {
        return std::ranges::any_of(listeners,
                                   [](const auto& listener) { return !listener->spent && listener->callback; });
    }

    void Invoke(const Args&... args)
    {
        const auto snapshot = listeners;
        for (const auto& listener : snapshot) {
            if (!listener->once || !std::exchange(listener->spent, true))
                listener->callback(args...);
        }
    }

private:
    struct Listener {
        ListenerId id;
        Callback<Args...> callback;
        QByteArray identity;
        bool once;
        bool spent = false;
    };

    // The bytes of a function or method pointer. A lambda has no identity.
    template <class Function>
    static QByteArray Identity(const Function& function)
    {
        if constexpr (std::is_member_function_pointer_v<Function> || std::is_pointer_v<Function>)
            return QByteArray(reinterpret_cast<const char*>(&function), sizeof function);
        else
            return {};
    }

    ListenerId Add(Callback<Args...> callback, const QByteArray& identity, bool once)
    {
        std::erase_if(listeners, [](const auto& listener) { return listener->spent || !listener->callback; });
        if (!identity.isEmpty())
            Remove(callback.Owner(), identity);
        const ListenerId id{++lastId};
        listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(callback), identity, once}));
        return id;
    }

    void Remove(const QObject* owner, const QByteArray& identity)
    {
        std::erase_if(listeners, [&](const auto& listener) {
            return listener->callback.Owner() == owner && listener->identity == identity;
        });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
    quint64 lastId = 0;
};
