#pragma once

#include "platform/scene/Routine.h"

#include <QEasingCurve>

#include <algorithm>

enum class LerpEasing { EaseIn, EaseOut, EaseInAndOut, EaseOvershoot, EaseOutBounce };

// Routines that take game time. Each does nothing until it is started or awaited, and one that is stopped delivers
// neither its last value nor `onDone`.
namespace LerpHelper {

using Step = std::function<void(double)>;
using Call = std::function<void()>;

// Delivers 0 at once, then a value each frame, and exactly 1 last. A duration of 0 still takes two frames.
Routine Interpolate(double duration, Step eachFrame, Call onDone = {});
Routine Interpolate(double duration, LerpEasing easing, Step eachFrame, Call onDone = {});
Routine Interpolate(double duration, QEasingCurve curve, Step eachFrame, Call onDone = {});

// The same from 1 down to 0; a curve is read backwards.
Routine InterpolateToZero(double duration, Step eachFrame, Call onDone = {});
Routine InterpolateToZero(double duration, LerpEasing easing, Step eachFrame, Call onDone = {});
Routine InterpolateToZero(double duration, QEasingCurve curve, Step eachFrame, Call onDone = {});

Routine CallAfter(double delay, Call action);
Routine CallAfterOneFrame(Call action);
Routine CallWhile(std::function<bool()> evaluator, Call eachFrame, Call onFinished = {});
Routine WaitFrames(int framesToWait);

// The point at `t` of the way, with `t` held to 0..1. For numbers and points.
template <class T>
T Lerp(const T& from, const T& to, double t)
{
    return from + (to - from) * std::clamp(t, 0.0, 1.0);
}

} // namespace LerpHelper
