#pragma once

#include "platform/core/Event.h"

using BoolEvent = Event<bool>;
using IntEvent = Event<int>;

namespace EventExtension {

// Takes a listener as `Event::AddOnce` does. The id removes it before it fires.
template <class... Args, class... Listener>
ListenerId AddSingleCallListener(Event<Args...>& event, Listener... listener)
{
    return event.AddOnce(listener...);
}

} // namespace EventExtension
