/*
 * Turns the two stored switches into volumes: one governs effects, the other both music
 * categories.
 */
#include "shell/settings/SoundSettings.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/storage/Prefs.h"

void SoundSettings::Apply()
{
    // Only a stored 1 gives full volume; other numbers mute.
    const auto volume = [](const char* key) { return Prefs::GetInt(key) == 1 ? 1.0 : 0.0; };
    Audio::SetCategoryVolume(AudioCategory::Sound, volume(PlayerPrefKeys::IsSoundOn));
    Audio::SetCategoryVolume(AudioCategory::Music, volume(PlayerPrefKeys::IsAmbientOn));
    Audio::SetCategoryVolume(AudioCategory::EventMusic, volume(PlayerPrefKeys::IsAmbientOn));
}
