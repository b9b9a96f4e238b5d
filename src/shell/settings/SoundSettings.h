#pragma once

namespace SoundSettings {

// Sets the volumes of sounds and music by the player's two switches.
void Apply();

} // namespace SoundSettings
