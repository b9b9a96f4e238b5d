#pragma once

#include "platform/scene/ViewState.h"

// A property that both QML and C++ may set, with an optional default. A change calls the method `react`.
// clang-format off
#define KIT_PROPERTY(Type, name, react, ...)                                                                           \
    Q_PROPERTY(Type name READ name WRITE name##Write NOTIFY name##Changed)                                             \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    ViewState<Type> name{[this] { react(); Q_EMIT name##Changed(); }, __VA_ARGS__};                                    \
private:                                                                                                               \
    void name##Write(const Type& assigned) { name = assigned; }
// clang-format on
