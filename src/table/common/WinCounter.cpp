/*
 * Runs an interpolation that feeds Step, which raises the count, calls the listener and paces the
 * haptic pulses. A count ends through Finish, whether it runs out or is cut short.
 */
#include "table/common/WinCounter.h"

#include "foundation/core/HapticFeedbackController.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/audio/Audio.h"

namespace {

constexpr auto LOOP_SOUND = "win7_loop";
constexpr double PULSE_SECONDS = 1.8;
constexpr int PULSES = 7;

} // namespace

void WinCounter::Start(double balanceBefore, double coins, double seconds, Action onDone)
{
    // The old routine is stopped before it is replaced, so its onDone is not called.
    routine.Stop();
    counting = true;
    start = balanceBefore;
    amount = coins;
    routine = table.StartRoutine(LerpHelper::Interpolate(
        seconds, [this](double progress) { Step(progress); },
        [this, onDone] {
            Finish();
            onDone();
        }));
}

void WinCounter::Finish()
{
    // A second call does nothing, so the final amount is not announced again.
    if (!std::exchange(counting, false))
        return;
    routine.Stop();
    counted = amount;
    onStep();
}

void WinCounter::PlayLoop()
{
    pulsesLeft = PULSES;
    secondsSincePulse = 0;
    Audio::Play(LOOP_SOUND);
}

void WinCounter::StopLoop()
{
    pulsesLeft = 0;
    Audio::Stop(LOOP_SOUND);
}

void WinCounter::Step(double progress)
{
    PulseWithLoop();
    counted = amount * progress;
    onStep();
}

void WinCounter::PulseWithLoop()
{
    // Time is gathered from step to step, so 7 pulses at 1.8 seconds need at least 12.6 seconds of
    // counting.
    secondsSincePulse += GameLoop::DeltaTime();
    if (pulsesLeft == 0 || secondsSincePulse < PULSE_SECONDS)
        return;
    secondsSincePulse = 0;
    --pulsesLeft;
    HapticFeedbackController::Trigger(HapticFeedbackController::ImpactMedium);
}
