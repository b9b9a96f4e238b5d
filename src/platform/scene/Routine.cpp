/*
 * Runs coroutines as cooperative tasks that the game loop steps. A started routine runs at once up
 * to its first wait, then sits in a shared list until one of the two resume passes finds it due.
 * Awaiting another routine only makes that routine's frame `current`, and `RoutineState::Resume`
 * goes on from there within the same step. Ended entries stay listed until a pass finishes and
 * clears them out.
 */
#include "platform/scene/Routine.h"

#include "platform/scene/GameLoop.h"

// A started routine, with the chain of routines that it is awaiting.
struct RoutineState {
    RoutineState(const Component* owner, Routine routine) : owner(owner), root(std::move(routine))
    {
        current = root->frame;
        current.promise().state = this;
    }

    // Runs up to the next wait. Calls and returns between routines pass through here, so the stack stays flat.
    void Resume()
    {
        stepping = true;
        waiting = false;
        while (!waiting) {
            const Routine::Frame frame = current;
            frame.resume();
            // Not done means one of two things: the frame reached a wait, which set `waiting` and
            // ends the loop, or it awaited a routine, which is now `current` and runs next.
            if (!frame.done())
                continue;
            if (!frame.promise().caller) {
                // The outermost routine has no caller to take its exception, so it is rethrown
                // here, inside `Guarded`.
                Guarded([this] { root->await_resume(); });
                ended = true;
                break;
            }
            current = Routine::Frame::from_address(frame.promise().caller.address());
        }
        stepping = false;
        if (ended)
            root.reset();
    }

    void Stop()
    {
        ended = true;
        // A frame must not be destroyed while it runs, so a routine stopped during its own step is
        // left for `Resume` to destroy.
        if (!stepping)
            root.reset();
    }

    bool IsDue() const
    {
        // Sums of sixtieths fall a hair short of the round figures that callers wait for.
        constexpr double TOLERANCE = 1e-6;
        // `Frames(0)` begun on frame 10 is therefore due on frame 11, just like `Frames(1)`.
        // `awaited` needs no clearing, since an ended routine never runs again.
        if (GameLoop::FrameCount() <= waitFrame || awaited.IsRunning())
            return false;
        switch (wait.kind) {
        case Wait::Kind::GameTime:
            return GameLoop::Time() + TOLERANCE >= waitTime + wait.amount;
        case Wait::Kind::RealTime:
            return (GameLoop::FrameCount() - waitFrame) * GameLoop::FRAME_SECONDS + TOLERANCE >= wait.amount;
        case Wait::Kind::Frames:
            return GameLoop::FrameCount() - waitFrame >= wait.amount;
        case Wait::Kind::EndOfFrame:
            break;
        }
        return false;
    }

    const Component* owner;
    std::optional<Routine> root;
    Routine::Frame current;
    Wait wait{};
    qint64 waitFrame = 0;
    double waitTime = 0;
    RoutineHandle awaited;
    bool waiting = false;
    bool stepping = false;
    bool ended = false;
};

namespace {

std::vector<std::shared_ptr<RoutineState>> started;

template <class Test>
void ResumeIf(Test isDue)
{
    // By index and only to the present end, since a step may start more routines.
    for (size_t i = 0, count = started.size(); i < count; ++i) {
        // Refers to the state, not to the list's slot, so it stays valid when a step's new routine
        // makes the list reallocate.
        RoutineState& state = *started[i];
        if (!state.ended && !state.stepping && isDue(state))
            state.Resume();
    }
    std::erase_if(started, [](const auto& state) { return state->ended && !state->stepping; });
}

} // namespace

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

void Routine::await_suspend(Frame caller)
{
    frame.promise().caller = caller;
    frame.promise().state = caller.promise().state;
    frame.promise().state->current = frame;
}

void Routine::await_resume() const
{
    if (frame.promise().failure)
        std::rethrow_exception(frame.promise().failure);
}

bool RoutineHandle::IsRunning() const
{
    const auto routine = state.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop()
{
    // The handle is emptied before the routine is torn down, so a second call does nothing.
    if (const auto routine = std::exchange(state, {}).lock())
        routine->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const
{
    NextFrame().await_suspend(waiter);
    waiter.promise().state->awaited = *this;
}

void Wait::await_suspend(Routine::Frame waiter) const
{
    RoutineState& state = *waiter.promise().state;
    state.wait = *this;
    state.waitFrame = GameLoop::FrameCount();
    state.waitTime = GameLoop::Time();
    state.waiting = true;
}

Routine Until(std::function<bool()> condition)
{
    while (!condition())
        co_await NextFrame();
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine)
{
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    // Listed before its first step, so that a `StopAll` made during that step finds it.
    started.push_back(state);
    state->Resume();
    return RoutineHandle(state);
}

void RoutineScheduler::StopAll(const Component* owner)
{
    for (size_t i = 0; i < started.size(); ++i) {
        if (started[i]->owner == owner && !started[i]->ended)
            started[i]->Stop();
    }
}

void RoutineScheduler::ResumeDue()
{
    ResumeIf([](const RoutineState& state) { return state.IsDue(); });
}

void RoutineScheduler::ResumeAtEndOfFrame()
{
    ResumeIf([](const RoutineState& state) { return state.wait.kind == Wait::Kind::EndOfFrame; });
}
