#pragma once

#include "platform/core/Log.h"

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>

// The owner of a callback that belongs to static code, and so lives as long as the process.
inline constexpr QObject* NO_OWNER = nullptr;

// A function bound to its owner. Calling it does nothing when it is empty or its owner has died, and an exception
// from it is logged, so whoever answers needs to know nothing about whoever asked.
// The function may take the arguments or leave them all out.
template <class... Args>
class Callback {
public:
    Callback() = default;

    // A function, or a lambda that captures nothing, needs no owner.
    template <class Function>
    requires(std::is_pointer_v<Function> || std::is_empty_v<Function>) &&
        (std::invocable<Function, const Args&...> || std::invocable<Function>)Callback(Function function)
        : Callback(NO_OWNER, function)
    {}

    template <std::derived_from<QObject> Object, class Function>
    Callback(Object* owner, Function function) : owner(owner), owned(owner != nullptr)
    {
        call = [=](const Args&... args) mutable {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                if constexpr (std::invocable<Function, Object*, const Args&...>)
                    (owner->*function)(args...);
                else
                    (owner->*function)();
            } else if constexpr (std::invocable<Function&, const Args&...>) {
                function(args...);
            } else {
                function();
            }
        };
    }

    // Whether a call would reach anyone.
    explicit operator bool() const { return call && (!owned || owner); }

    void operator()(const Args&... args) const
    {
        // Calls a copy, since the function may assign to the very callback that holds it.
        if (*this)
            Guarded([&, function = call] { function(args...); });
    }

    const QObject* Owner() const { return owner; }

private:
    QPointer<const QObject> owner;
    bool owned = false;
    std::function<void(const Args&...)> call;
};

using Action = Callback<>;
