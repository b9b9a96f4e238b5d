#pragma once

#include "platform/scene/Component.h"

// Counts a win up on screen. The coins are in the wallet before it starts, so nothing is lost if it never ends.
class WinCounter {
public:
    // `onStep` hears of each change of the count, the last one included.
    WinCounter(Component& table, Action onStep) : table(table), onStep(std::move(onStep)) {}

    void Start(double balanceBefore, double coins, double seconds, Action onDone);
    // Jumps to the end without calling `onDone`.
    void Finish();

    bool IsCounting() const { return counting; }
    double Counted() const { return counted; }
    double ShownBalance() const { return start + counted; }

    // The music of a top win, which lasts until it is stopped and is felt while the count runs.
    void PlayLoop();
    void StopLoop();

private:
    void Step(double progress);
    void PulseWithLoop();

    Component& table;
    Action onStep;
    RoutineHandle routine;
    bool counting = false;
    double start = 0;
    double amount = 0;
    double counted = 0;

    int pulsesLeft = 0;
    double secondsSincePulse = 0;
};
