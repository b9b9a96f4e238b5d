#include "app/FramePacer.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/Stage.h"

namespace {

// A slow display is made up for with several frames in a row; a longer stall, such as a scene load, is skipped.
constexpr qint64 MOST_FRAMES_AT_ONCE = 12;
constexpr qint64 MS_PER_SECOND = 1000;

} // namespace

FramePacer::FramePacer()
{
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FramePacer::Tick);
    Stage::OnPause.AddListener(this, &FramePacer::SetPaused);
    SetPaused(false);
}

void FramePacer::SetPaused(bool paused)
{
    framesRun = 0;
    clock.start();
    if (paused)
        timer.stop();
    else
        timer.start(0);
}

void FramePacer::Tick()
{
    const qint64 framesDue = clock.elapsed() * GameLoop::FRAMES_PER_SECOND / MS_PER_SECOND;
    framesRun = std::max(framesRun, framesDue - MOST_FRAMES_AT_ONCE);
    for (; framesRun < framesDue; ++framesRun)
        GameLoop::Step();

    const qint64 nextDueMs = (framesRun + 1) * MS_PER_SECOND / GameLoop::FRAMES_PER_SECOND + 1;
    timer.start(static_cast<int>(std::max<qint64>(0, nextDueMs - clock.elapsed())));
}
