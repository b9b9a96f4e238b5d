#pragma once

#include <QByteArray>
#include <QHash>

#include <memory>
#include <optional>

struct Mix_Chunk;
struct _Mix_Music;

// The open sound device: many sounds at once, and one piece of music. Volumes run from 0 to 1.
class Mixer {
public:
    using Channel = int;

    // Null when the machine has no sound device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();
    Q_DISABLE_COPY(Mixer)

    // Nothing when the file cannot be decoded or every channel is busy.
    std::optional<Channel> PlaySound(const QString& path, double volume, bool loops);
    std::optional<Channel> PlayMusic(const QString& path, double volume);

    void SetVolume(Channel channel, double volume);
    void Stop(Channel channel);
    bool IsPlaying(Channel channel) const;
    void SetPaused(bool paused);

private:
    Mixer() = default;

    // A sound is decoded when first played, and kept. Music is decoded as it plays, from `musicFile`.
    QHash<QString, std::shared_ptr<Mix_Chunk>> sounds;
    QByteArray musicFile;
    std::shared_ptr<_Mix_Music> music;
};
