/*
 * Plays sounds and music by id and keeps its own list of what is playing. Play() and Loop() go
 * through Request(), which finds the category from the files and either calls Start() or puts the
 * voice in `delayed`. EndFrame() then runs after each frame: it drops finished voices, moves the
 * fades and starts the voices that are due. All state is shared and has no lock, so calls belong
 * on one thread. Without a mixer the bookkeeping goes on, only silently.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/scene/GameLoop.h"

#include <QCoreApplication>
#include <QFile>

namespace {

// Play() loops these of its own accord; Loop() does so for any id.
constexpr std::array LOOPING_SOUNDS{"win7_loop", "count_loop", "heartbeat_single"};

// `fade` is kept apart from `volume`, so a fade never loses the volume that was set. It stays at 0
// after a fade-out, which also silences voices started later, until FadeIn().
struct Category {
    double volume = 1;
    double fade = 1;
    double fadePerFrame = 0;
};

struct Voice {
    QString id;
    AudioCategory category;
    double volume;
    bool loops;
    qint64 startFrame = 0;
    // Empty when there was no mixer at the start or it gave no channel.
    std::optional<Mixer::Channel> channel;
};

// Indexed by the value of AudioCategory, so a further category needs a further slot.
std::array<Category, 3> categories;
std::vector<Voice> delayed;
std::vector<Voice> playing;
bool outputWanted = false;
bool outputPaused = false;
std::unique_ptr<Mixer> mixer;

Category& StateOf(AudioCategory category)
{
    return categories[static_cast<size_t>(category)];
}

QString PathOf(const QString& id, AudioCategory category)
{
    return (category == AudioCategory::Sound ? ":/audio/sounds/" : ":/audio/music/") + id + ".ogg";
}

std::optional<AudioCategory> CategoryOf(const QString& id)
{
    if (QFile::exists(PathOf(id, AudioCategory::Sound)))
        return AudioCategory::Sound;
    // Sounds are looked up first, so an id found in both folders is a sound. Both kinds of music
    // share a folder, and the prefix tells them apart.
    if (QFile::exists(PathOf(id, AudioCategory::Music)))
        return id.startsWith("ambient_event") ? AudioCategory::EventMusic : AudioCategory::Music;
    return std::nullopt;
}

double LoudnessOf(const Voice& voice)
{
    return voice.volume * Audio::Loudness(voice.category);
}

void ApplyVolumes()
{
    for (const Voice& voice : playing) {
        if (voice.channel)
            mixer->SetVolume(*voice.channel, LoudnessOf(voice));
    }
}

void StopWhere(const std::function<bool(const Voice&)>& matches)
{
    // The channels must be stopped while their voices still exist, as nothing else records them.
    for (const Voice& voice : playing) {
        if (voice.channel && matches(voice))
            mixer->Stop(*voice.channel);
    }
    std::erase_if(playing, matches);
}

void ForgetFinished()
{
    std::erase_if(playing, [](const Voice& voice) {
        // A single sound without a channel still counts as playing until the frame ends; a loop
        // stays until it is stopped.
        return !voice.loops && !(voice.channel && mixer->IsPlaying(*voice.channel));
    });
}

void Start(Voice voice)
{
    const auto same = std::ranges::find(playing, voice.id, &Voice::id);
    // Asking again for a running loop only changes its volume, so music does not begin anew.
    if (same != playing.end() && same->loops) {
        same->volume = voice.volume;
        ApplyVolumes();
        return;
    }
    const bool isMusic = voice.category != AudioCategory::Sound;
    // One piece of music plays at a time, whichever of the two music categories it belongs to.
    if (isMusic)
        StopWhere([](const Voice& other) { return other.category != AudioCategory::Sound; });
    if (mixer) {
        const QString path = PathOf(voice.id, voice.category);
        voice.channel = isMusic ? mixer->PlayMusic(path, LoudnessOf(voice))
                                : mixer->PlaySound(path, LoudnessOf(voice), voice.loops);
        // A mixer opened during a pause has not been told of it yet.
        if (outputPaused)
            mixer->SetPaused(true);
    }
    // The channel may be that of a sound which ended during this frame.
    if (voice.channel)
        std::erase_if(playing, [&](const Voice& other) { return other.channel == voice.channel; });
    playing.push_back(voice);
    Audio::OnPlayed.Invoke(voice.id);
}

void EndFrame()
{
    ForgetFinished();
    for (Category& category : categories) {
        if (category.fadePerFrame == 0)
            continue;
        // Clamping lands exactly on 0 or 1, which the comparison below relies on to end the fade.
        category.fade = std::clamp(category.fade + category.fadePerFrame, 0.0, 1.0);
        if (category.fade == 0 || category.fade == 1)
            category.fadePerFrame = 0;
        ApplyVolumes();
    }
    // Start() calls listeners, and these may request delayed sounds. Taking the list out first
    // lets them append to `delayed` without disturbing the loop.
    for (const Voice& voice : std::exchange(delayed, {})) {
        if (voice.startFrame <= GameLoop::FrameCount())
            Start(voice);
        else
            delayed.push_back(voice);
    }
}

void FollowFrames()
{
    // The static makes the first call register the listener and later calls do nothing.
    [[maybe_unused]] static const ListenerId once = GameLoop::OnFrameEnded.AddListener(&EndFrame);
}

void Request(const QString& id, double volume, double delay, bool loops)
{
    const std::optional<AudioCategory> category = CategoryOf(id);
    if (!category) {
        qWarning("There is no sound \"%s\"", qUtf8Printable(id));
        return;
    }
    FollowFrames();
    // Music always loops. The delay becomes whole frames: 0.5 s at sixty a second is 30 frames
    // ahead. A delay too short for a frame still waits for the end of this one.
    const Voice voice{id, *category, volume, loops || category != AudioCategory::Sound,
                      GameLoop::FrameCount() + std::llround(delay * GameLoop::FRAMES_PER_SECOND)};
    if (delay > 0)
        delayed.push_back(voice);
    else
        Start(voice);
}

double FadeStep(double seconds)
{
    // The part of the full range to move each frame: half a second gives 1/30. A time of 0 counts
    // as one frame, so the step is at most 1.
    return GameLoop::FRAME_SECONDS / std::max(seconds, GameLoop::FRAME_SECONDS);
}

} // namespace

void Audio::Play(const QString& id, double volume, double delay)
{
    Request(id, volume, delay, std::ranges::count(LOOPING_SOUNDS, id) > 0);
}

void Audio::Loop(const QString& id, double volume)
{
    Request(id, volume, 0, true);
}

void Audio::Stop(const QString& id)
{
    const auto matches = [&](const Voice& voice) { return voice.id == id; };
    // Waiting voices go too, or they would start after the stop.
    std::erase_if(delayed, matches);
    StopWhere(matches);
}

void Audio::SetVolume(const QString& id, double volume)
{
    // Voices that are still waiting keep the volume they were requested with.
    for (Voice& voice : playing) {
        if (voice.id == id)
            voice.volume = volume;
    }
    ApplyVolumes();
}

bool Audio::Exists(const QString& id)
{
    return CategoryOf(id).has_value();
}

bool Audio::IsPlaying(const QString& id)
{
    return std::ranges::count(playing, id, &Voice::id) > 0;
}

void Audio::SetCategoryVolume(AudioCategory category, double volume)
{
    StateOf(category).volume = volume;
    ApplyVolumes();
}

double Audio::CategoryVolume(AudioCategory category)
{
    return StateOf(category).volume;
}

void Audio::FadeOut(AudioCategory category, double seconds)
{
    FollowFrames();
    StateOf(category).fadePerFrame = -FadeStep(seconds);
}

void Audio::FadeIn(AudioCategory category, double seconds)
{
    FollowFrames();
    Category& state = StateOf(category);
    // From silence, unless it takes over from a fade that is under way.
    if (state.fadePerFrame == 0)
        state.fade = 0;
    // The step is measured on the full range, so a one-second fade taken over at 0.4 is done in
    // 0.6 s.
    state.fadePerFrame = FadeStep(seconds);
}

double Audio::Loudness(AudioCategory category)
{
    return StateOf(category).volume * StateOf(category).fade;
}

void Audio::Open()
{
    // The mixer is a global; the post routine closes it while the application object is being
    // destroyed, not later. Calling Open() again restarts the output without registering twice.
    if (!std::exchange(outputWanted, true))
        qAddPostRoutine(Close);
    RestartOutput();
}

void Audio::Close()
{
    outputWanted = false;
    RestartOutput();
}

void Audio::RestartOutput()
{
    // Channels belong to the old mixer, so the voices go with it, loops and waiting ones included;
    // callers must play them again. Category volumes and fades survive.
    playing.clear();
    delayed.clear();
    mixer.reset();
    if (outputWanted)
        mixer = Mixer::Open();
}

void Audio::SetPaused(bool paused)
{
    outputPaused = paused;
    if (mixer)
        mixer->SetPaused(paused);
}
