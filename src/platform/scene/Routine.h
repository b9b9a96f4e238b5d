#pragma once

#include <QtGlobal>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RoutineState;

// The coroutine type of everything that takes game time. It runs once `Component::StartRoutine` has it, or when
// another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine();

    // Awaiting a routine runs it as part of the awaiting one, which gets its exception.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

// Names a started routine without keeping it alive. Awaiting it waits for that routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    std::weak_ptr<RoutineState> state;
};

// A wait on the game's clock. Every wait but `EndOfFrame` lasts at least until the next frame.
struct Wait {
    enum class Kind { GameTime, RealTime, Frames, EndOfFrame };
    Kind kind;
    double amount;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
};

inline Wait Seconds(double seconds)
{
    return {Wait::Kind::GameTime, seconds};
}

// Passes whatever the time scale.
inline Wait RealSeconds(double seconds)
{
    return {Wait::Kind::RealTime, seconds};
}

inline Wait Frames(int count)
{
    return {Wait::Kind::Frames, static_cast<double>(count)};
}

inline Wait NextFrame()
{
    return Frames(1);
}

inline Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame, 0};
}

// Asks now and then once a frame; does not wait if the condition already holds.
Routine Until(std::function<bool()> condition);

// Runs the started routines. `Component` and `GameLoop` are its only callers.
namespace RoutineScheduler {

RoutineHandle Start(const Component* owner, Routine routine);
void StopAll(const Component* owner);
void ResumeDue();
void ResumeAtEndOfFrame();

} // namespace RoutineScheduler
