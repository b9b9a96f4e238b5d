/*
 * Keeps a map from object names to audio sources, filled once on creation, through which sounds
 * are played, looped, stopped and rescaled. Each entry's `streaming` flag remembers how the sound
 * was last started, and `IsPlaying` and `StopSound` go by it.
 */
#include "shell/share/SoundManager.h"

#include "platform/audio/Audio.h"

namespace {

constexpr auto MUSIC = "ambient01";

} // namespace

void SoundManager::OnCreate()
{
    PersistentSingleton::OnCreate();
    // The declared volume is copied here, before `ChangeVolumeSound` can overwrite it. Of two
    // sources with one name, the map keeps the first.
    for (AudioSource* source : findChildren<AudioSource*>())
        sounds.emplace(source->objectName(), Sound{source, source->volume});
}

void SoundManager::PlaySound(const QString& soundName, bool ignoreAndroidSoundHandler)
{
    Sound& sound = sounds.at(soundName);
    if (!ignoreAndroidSoundHandler && soundName == MUSIC)
        return;
    sound.streaming = !ignoreAndroidSoundHandler;
    Audio::Play(sound.source->clip, sound.source->volume);
}

void SoundManager::PlaySoundWithDelay(const QString& soundName, double delayInSeconds)
{
    // The name is looked up when the delayed call runs, not here.
    CallAfter(delayInSeconds, [this, soundName] { PlaySound(soundName, false); });
}

void SoundManager::LoopSound(const QString& soundName)
{
    Sound& sound = sounds.at(soundName);
    sound.streaming = false;
    Audio::Loop(sound.source->clip, sound.source->volume);
}

bool SoundManager::IsPlaying(const QString& soundName) const
{
    const Sound& sound = sounds.at(soundName);
    return !sound.streaming && Audio::IsPlaying(sound.source->clip);
}

void SoundManager::StopSound(const QString& soundName, bool ignoreAndroidSoundHandler)
{
    const Sound& sound = sounds.at(soundName);
    // Stops only what was started the same way: after a streamed start, false stops the sound and
    // true does nothing.
    if (sound.streaming != ignoreAndroidSoundHandler)
        Audio::Stop(sound.source->clip);
}

void SoundManager::ChangeVolumeSound(const QString& soundName, double perc)
{
    const Sound& sound = sounds.at(soundName);
    // Scales the declared volume, not the current one, so repeated calls don't compound: 0.8 at
    // 0.5 gives 0.4 each time.
    sound.source->volume = sound.startVolume * perc;
    Audio::SetVolume(sound.source->clip, sound.source->volume);
}

void SoundManager::ChangeVolumeAll(double perc)
{
    for (const auto& [name, sound] : sounds)
        ChangeVolumeSound(name, perc);
}
