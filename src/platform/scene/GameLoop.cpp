#include "platform/scene/GameLoop.h"

#include "platform/scene/LifeCycle.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Stage.h"

#include <QAbstractAnimation>
#include <QCoreApplication>

namespace {

qint64 frameCount = 0;
double gameTime = 0;
// By the frame in which they are due; those of one frame in the order posted.
std::multimap<qint64, Action> posted;

// Steps Qt's animations, and with them QML's timers and flicks, on game time.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock()
    {
        install();
        endless.start();
    }

    qint64 elapsed() const override { return std::llround((gameTime - origin) * 1000); }

private:
    // When only timers and pauses are left, Qt stops the driver and waits in real time. This one prevents that.
    class Endless : public QAbstractAnimation {
        int duration() const override { return -1; }
        void updateCurrentTime(int) override {}
    };

    double origin = gameTime;
    Endless endless;
};

void AdvanceAnimations()
{
    static std::optional<AnimationClock> clock;
    if (!clock) {
        clock.emplace();
        // It must go while the application can still stop its timers.
        qAddPostRoutine([] { clock.reset(); });
    }
    clock->advance();
    // An animation joins the running ones through a queued call, which must not wait for the next frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void RunPosted()
{
    while (!posted.empty() && posted.begin()->first <= frameCount)
        posted.extract(posted.begin()).mapped()();
}

} // namespace

double GameLoop::Time()
{
    return gameTime;
}

double GameLoop::UnscaledTime()
{
    return static_cast<double>(frameCount) / FRAMES_PER_SECOND;
}

qint64 GameLoop::FrameCount()
{
    return frameCount;
}

void GameLoop::Post(Action action)
{
    PostAfter(0, std::move(action));
}

void GameLoop::PostAfter(double seconds, Action action)
{
    posted.emplace(frameCount + std::max<qint64>(1, std::llround(seconds * FRAMES_PER_SECOND)), std::move(action));
}

void GameLoop::Step()
{
    ++frameCount;
    gameTime += DeltaTime();
    RunPosted();
    LifeCycle::RunStarts();
    LifeCycle::RunUpdates();
    RoutineScheduler::ResumeDue();
    AdvanceAnimations();
    LifeCycle::RunStarts();
    LifeCycle::RunLateUpdates();
    RoutineScheduler::ResumeAtEndOfFrame();
    LifeCycle::RunDestructions();
    Stage::LoadPendingScene();
    OnFrameEnded.Invoke();
}
