#pragma once

#include <stdexcept>

// A service was used with a value that its configuration lacks.
class MissingValueInConfigurationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
