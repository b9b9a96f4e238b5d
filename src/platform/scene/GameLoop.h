#pragma once

#include "platform/core/Event.h"

// The game's one clock. Frames step at 60 a second whatever the display does; routines, tweens, QML animations and
// timers all follow it. A frame runs: posted calls, starts, updates, routines, animations, late updates,
// end-of-frame routines, destruction, the scene load, and last `OnFrameEnded`.
class GameLoop {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr double FRAME_SECONDS = 1.0 / FRAMES_PER_SECOND;

    // Game time runs this many times as fast as real time; 0 stops it while frames go on.
    static inline double timeScale = 1;

    static double DeltaTime() { return FRAME_SECONDS * timeScale; }
    static double Time();
    static double UnscaledTime();
    static qint64 FrameCount();

    // Runs `action` at the start of the next frame: how a service answers "later".
    static void Post(Action action);
    // The same, once `seconds` of unscaled time have passed.
    static void PostAfter(double seconds, Action action);

    static void Step();

    // The moment to store what the frame changed.
    static inline Event<> OnFrameEnded;
};
