#pragma once

#include <memory>
#include <stdexcept>

// The base of an outside service's interface: it holds the one implementation that the process uses.
template <class Interface>
class Service {
public:
    static Interface& Get()
    {
        if (!installed)
            throw std::logic_error("An outside service was used before it was installed");
        return *installed;
    }

    static void Install(std::unique_ptr<Interface> implementation) { installed = std::move(implementation); }

    virtual ~Service() = default;

private:
    static inline std::unique_ptr<Interface> installed;
};
