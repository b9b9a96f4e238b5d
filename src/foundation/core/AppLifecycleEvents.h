#pragma once

#include "platform/core/Callback.h"

// Focus, pause and quit for code that is no component. A listener stays as long as its owner.
namespace AppLifecycleEvents {

void AddOnApplicationFocusListener(Callback<bool> onFocus);
void AddOnApplicationPauseListener(Callback<bool> onPause);
void AddOnApplicationQuitListener(Action onQuit);

} // namespace AppLifecycleEvents
