#pragma once

#include <map>
#include <memory>

// A service's handlers, by the key that selects one.
template <class Key, class Interface>
using HandlerTable = std::map<Key, std::unique_ptr<Interface> (*)()>;

template <class T>
struct HandlerCreator {
    template <class Interface>
    static std::unique_ptr<Interface> Create()
    {
        return std::make_unique<T>();
    }
};
