#pragma once

#include "platform/core/Event.h"

enum class AudioCategory { Sound, Music, EventMusic };

// Sounds and music by id: the names of the files in sounds/ and music/. Without a sound device, or before Open,
// everything works the same in silence. Delays and fades count unscaled game time.
class Audio {
public:
    // Raised with the id when something begins to play, heard or not.
    static inline Event<QString> OnPlayed;

    // Music, and the sounds that are made to loop ("win7_loop", "count_loop", "heartbeat_single"), go on until they
    // are stopped, and playing one again meanwhile changes only its volume. A piece of music replaces the one before.
    static void Play(const QString& id, double volume = 1, double delay = 0);
    static void PlayMusic(const QString& id, double volume = 1, double delay = 0) { Play(id, volume, delay); }
    // Loops any sound.
    static void Loop(const QString& id, double volume = 1);
    static void PlayClick() { Play("button2"); }
    // Also cancels a play that is still waiting for its delay.
    static void Stop(const QString& id);
    // Of the plays that are under way.
    static void SetVolume(const QString& id, double volume);

    static bool Exists(const QString& id);
    static bool IsPlaying(const QString& id);

    // Music whose id begins with "ambient_event" is EventMusic. A fade is a factor of its own beside the volume,
    // so fading in never undoes the player's mute. A fade replaces the one that is running.
    static void SetCategoryVolume(AudioCategory category, double volume);
    static double CategoryVolume(AudioCategory category);
    static void FadeOut(AudioCategory category, double seconds);
    static void FadeIn(AudioCategory category, double seconds);
    // The volume times the fade.
    static double Loudness(AudioCategory category);

    static void Open();
    static void Close();
    // Stops everything and opens the device afresh, as is needed after a video has had it.
    static void RestartOutput();
    // For while the game is minimised.
    static void SetPaused(bool paused);
};
