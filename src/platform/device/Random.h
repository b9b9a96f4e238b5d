#pragma once

#include <QtGlobal>

// The game's one source of chance. It is not for secrets.
class Random {
public:
    // From `min` up to but excluding `max`; `min` when the range is empty.
    static int Range(int min, int max);
    // Between the two, both included.
    static float Range(float min, float max);

    // Makes all that follows repeatable. Without it every run differs.
    static void Seed(quint64 seed);
};
