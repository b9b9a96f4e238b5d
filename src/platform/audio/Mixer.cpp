#include "platform/audio/Mixer.h"

#include "platform/core/Log.h"

#include <QLibrary>
#include <QResource>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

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

// ALSA's library writes every failure to standard error, several lines for each device that SDL tries, and a
// machine without a sound card fails on each. What it says goes to the engine log's verbose output instead. The
// handler may run on SDL's audio thread, so it only writes.
void QuietAlsaMessage(const char* file, int line, const char* function, int error, const char* format, ...)
{
    static const bool verbose = qEnvironmentVariableIsSet("FELMARSH_VERBOSE");
    if (!verbose)
        return;
    char message[512];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    std::fprintf(stderr, "info: ALSA %s:%d (%s): %s%s%s\n", file, line, function, message, error ? ": " : "",
                 error ? std::strerror(-error) : "");
}

void QuietAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // Never unloaded: the handler must outlive every opening of the device.
    static QLibrary alsa("asound", 2);
    if (const auto set = reinterpret_cast<SetHandler>(alsa.resolve("snd_lib_error_set_handler")))
        set(&QuietAlsaMessage);
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open()
{
    // Ctrl+C is the game's to handle.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    static const bool quieted = (QuietAlsa(), true);
    Q_UNUSED(quieted)
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, SPEAKERS, BUFFER_SAMPLES) != 0) {
        // The player hears of it once, however often the game tries the device again.
        static bool told = false;
        if (!std::exchange(told, true))
            std::fputs("felmarsh: No sound device was found; the game plays in silence.\n", stderr);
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
