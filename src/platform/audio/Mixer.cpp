#include "platform/audio/Mixer.h"

#include "platform/core/Log.h"

#include <QResource>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int SOUND_CHANNELS = 48;
constexpr Mixer::Channel MUSIC_CHANNEL = SOUND_CHANNELS;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;

SDL_RWops* StreamOf(const QByteArray& file)
{
    return SDL_RWFromConstMem(file.constData(), static_cast<int>(file.size()));
}

std::nullopt_t CannotPlay(const QString& path)
{
    qWarning("Cannot play %s: %s", qUtf8Printable(path), Mix_GetError());
    return std::nullopt;
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open()
{
    // Ctrl+C is the game's to handle.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, SPEAKERS, BUFFER_SAMPLES) != 0) {
        Log::Info(QString("Playing without sound: ") + Mix_GetError());
        SDL_Quit();
        return nullptr;
    }
    Mix_AllocateChannels(SOUND_CHANNELS);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer()
{
    music.reset();
    sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

std::optional<Mixer::Channel> Mixer::PlaySound(const QString& path, double volume, bool loops)
{
    std::shared_ptr<Mix_Chunk>& sound = sounds[path];
    if (!sound)
        sound.reset(Mix_LoadWAV_RW(StreamOf(QResource(path).uncompressedData()), SDL_TRUE), Mix_FreeChunk);
    if (!sound)
        return CannotPlay(path);
    const Channel channel = Mix_GroupAvailable(ALL_CHANNELS);
    if (channel < 0)
        return std::nullopt;
    // The volume comes first, or a muted sound could be heard for a moment.
    SetVolume(channel, volume);
    if (Mix_PlayChannel(channel, sound.get(), loops ? FOREVER : 0) < 0)
        return CannotPlay(path);
    return channel;
}

std::optional<Mixer::Channel> Mixer::PlayMusic(const QString& path, double volume)
{
    music.reset();
    musicFile = QResource(path).uncompressedData();
    music.reset(Mix_LoadMUS_RW(StreamOf(musicFile), SDL_TRUE), Mix_FreeMusic);
    SetVolume(MUSIC_CHANNEL, volume);
    if (!music || Mix_PlayMusic(music.get(), FOREVER) != 0)
        return CannotPlay(path);
    return MUSIC_CHANNEL;
}

void Mixer::SetVolume(Channel channel, double volume)
{
    const int level = qRound(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
    if (channel == MUSIC_CHANNEL)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(channel, level);
}

void Mixer::Stop(Channel channel)
{
    if (channel == MUSIC_CHANNEL)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(channel);
}

bool Mixer::IsPlaying(Channel channel) const
{
    return (channel == MUSIC_CHANNEL ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
}

void Mixer::SetPaused(bool paused)
{
    if (paused) {
        Mix_Pause(ALL_CHANNELS);
        Mix_PauseMusic();
    } else {
        Mix_Resume(ALL_CHANNELS);
        Mix_ResumeMusic();
    }
}
