#include "shop/events/EventMusic.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/audio/Audio.h"

namespace {

constexpr double FADE_SECONDS = 0.5;

QString MusicId()
{
    return "ambient_event" + QString::number(PlayFabHandler::eventID);
}

// A screen that closes in the same frame brings the usual music back, and this one must have the last word.
Routine PlayAtEndOfFrame()
{
    co_await EndOfFrame();
    Audio::PlayMusic(MusicId());
}

} // namespace

bool EventMusic::Exists()
{
    return Audio::Exists(MusicId());
}

void EventMusic::Begin(Component& screen)
{
    if (!Exists())
        return;
    Audio::FadeOut(AudioCategory::Music, FADE_SECONDS);
    Audio::FadeIn(AudioCategory::EventMusic, FADE_SECONDS);
    screen.StartRoutine(PlayAtEndOfFrame());
}

void EventMusic::End()
{
    // The event may have changed since `Begin`, so the fades are undone in any case.
    if (Exists() || Audio::Loudness(AudioCategory::Music) < Audio::CategoryVolume(AudioCategory::Music))
        Audio::PlayMusic("ambient01");
    Audio::FadeOut(AudioCategory::EventMusic, FADE_SECONDS);
    Audio::FadeIn(AudioCategory::Music, FADE_SECONDS);
}
