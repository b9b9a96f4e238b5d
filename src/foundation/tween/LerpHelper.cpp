/*
 * Routines that spread a change or a call over game frames. The easing overloads end in the plain
 * Interpolate(): a LerpEasing becomes a QEasingCurve, the curve is wrapped around the caller's
 * step, and the reversed form hands on 1 - t. The timing of a change thus lives in one loop, and
 * the overloads only reshape its progress value.
 */
#include "foundation/tween/LerpHelper.h"

#include "platform/scene/GameLoop.h"

namespace LerpHelper {
namespace {

QEasingCurve GetCurveForEaseType(LerpEasing easing)
{
    switch (easing) {
    case LerpEasing::EaseIn:
        return QEasingCurve::InQuad;
    case LerpEasing::EaseOut:
        return QEasingCurve::OutQuad;
    case LerpEasing::EaseOvershoot:
        return QEasingCurve::OutBack;
    case LerpEasing::EaseOutBounce:
        return QEasingCurve::OutBounce;
    default:
        return QEasingCurve::InOutQuad;
    }
}

Step Along(QEasingCurve curve, Step eachFrame)
{
    // The closure owns the curve and the step, because it runs frames after the caller's arguments
    // are gone.
    return [curve = std::move(curve), eachFrame = std::move(eachFrame)](double t) {
        eachFrame(curve.valueForProgress(t));
    };
}

} // namespace

Routine Interpolate(double duration, Step eachFrame, Call onDone)
{
    // Sums of sixtieths fall a hair short of the round figures that callers ask for.
    constexpr double TOLERANCE = 1e-6;
    double elapsed = 0;
    do {
        // The test spares a duration of 0 from 0 / 0, which would deliver NaN.
        eachFrame(elapsed > 0 ? elapsed / duration : 0);
        co_await NextFrame();
        elapsed += GameLoop::DeltaTime();
    } while (elapsed + TOLERANCE < duration);
    // The loop leaves before it delivers the last value. A duration of 0.1 at sixty frames a
    // second gives 0, 1/6 and so on to 5/6 there, and the 1 here.
    eachFrame(1);
    if (onDone)
        onDone();
}

Routine Interpolate(double duration, LerpEasing easing, Step eachFrame, Call onDone)
{
    return Interpolate(duration, GetCurveForEaseType(easing), std::move(eachFrame), std::move(onDone));
}

Routine Interpolate(double duration, QEasingCurve curve, Step eachFrame, Call onDone)
{
    return Interpolate(duration, Along(std::move(curve), std::move(eachFrame)), std::move(onDone));
}

Routine InterpolateToZero(double duration, Step eachFrame, Call onDone)
{
    return Interpolate(
        duration, [eachFrame = std::move(eachFrame)](double t) { eachFrame(1 - t); }, std::move(onDone));
}

Routine InterpolateToZero(double duration, LerpEasing easing, Step eachFrame, Call onDone)
{
    return InterpolateToZero(duration, GetCurveForEaseType(easing), std::move(eachFrame), std::move(onDone));
}

Routine InterpolateToZero(double duration, QEasingCurve curve, Step eachFrame, Call onDone)
{
    // The curve is given 1 - t: a quarter of the way through, InQuad yields 0.75 * 0.75 = 0.5625.
    return InterpolateToZero(duration, Along(std::move(curve), std::move(eachFrame)), std::move(onDone));
}

Routine CallAfter(double delay, Call action)
{
    co_await Seconds(delay);
    action();
}

Routine CallAfterOneFrame(Call action)
{
    co_await NextFrame();
    action();
}

Routine CallWhile(std::function<bool()> evaluator, Call eachFrame, Call onFinished)
{
    // A condition that is false from the start goes straight to `onFinished`, with no step and no
    // wait.
    while (evaluator()) {
        eachFrame();
        co_await NextFrame();
    }
    if (onFinished)
        onFinished();
}

Routine WaitFrames(int framesToWait)
{
    if (framesToWait > 0)
        co_await Frames(framesToWait);
}

} // namespace LerpHelper
