#pragma once

#include "foundation/core/PersistentSingleton.h"

// A sound of a `SoundManager`, known to it by its object name.
class AudioSource : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The id by which `Audio` plays it.
    VIEW_OPTION(QString, clip)
    VIEW_OPTION(double, volume, 1)
};

// A registry of the audio sources declared in it, each with a volume of its own. The game's screens use `Audio`.
//
// A sound plays either through its source or as a stream of the pool for short effects, and is stopped the way that
// it was started. Music has no place in the pool.
class SoundManager : public PersistentSingleton<SoundManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each throws std::out_of_range for a name that no source has.
    void PlaySound(const QString& soundName, bool ignoreAndroidSoundHandler);
    void PlaySoundWithDelay(const QString& soundName, double delayInSeconds);
    void LoopSound(const QString& soundName);
    // Through its source.
    bool IsPlaying(const QString& soundName) const;
    void StopSound(const QString& soundName, bool ignoreAndroidSoundHandler);
    // Nothing resumes a stream, so this ends it.
    void PauseSound(const QString& soundName) { StopSound(soundName, false); }
    // As a share of the volume with which the source was declared.
    void ChangeVolumeSound(const QString& soundName, double perc);
    void ChangeVolumeAll(double perc);

protected:
    void OnCreate() override;

private:
    struct Sound {
        AudioSource* source;
        double startVolume;
        bool streaming = false;
    };

    std::map<QString, Sound> sounds;
};
