#pragma once

class Component;

// The music of the current live event, for the screens that wear its skin. Not every event has any.
namespace EventMusic {

bool Exists();
// Fades over from the usual music. The screen must be active.
void Begin(Component& screen);
// Fades back.
void End();

} // namespace EventMusic
