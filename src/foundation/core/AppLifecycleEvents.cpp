/*
 * Hands each listener to the matching `Stage` event under `NO_OWNER`, so whatever a listener
 * captures must stay valid for as long as it may be called.
 */
#include "foundation/core/AppLifecycleEvents.h"

#include "platform/scene/Stage.h"

void AppLifecycleEvents::AddOnApplicationFocusListener(Callback<bool> onFocus)
{
    Stage::OnFocus.AddListener(NO_OWNER, onFocus);
}

void AppLifecycleEvents::AddOnApplicationPauseListener(Callback<bool> onPause)
{
    Stage::OnPause.AddListener(NO_OWNER, onPause);
}

void AppLifecycleEvents::AddOnApplicationQuitListener(Action onQuit)
{
    Stage::OnQuit.AddListener(NO_OWNER, onQuit);
}
