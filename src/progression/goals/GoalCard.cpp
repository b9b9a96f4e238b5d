/*
 * Keeps a card's logical state in step with the number drawn for it, changing both at once or
 * through a fade.
 */
#include "progression/goals/GoalCard.h"

#include "foundation/tween/LerpHelper.h"

namespace {

constexpr double APPEAR_SECONDS = 0.2;
constexpr double LIGHT_SECONDS = 0.5;

} // namespace

void GoalCard::SetInstantTo(Visibility state)
{
    fade.Stop();
    visibility = state;
    light = static_cast<int>(state);
}

void GoalCard::FadeTo(Visibility state)
{
    if (state == visibility)
        return;
    // Read before `SetInstantTo` overwrites the old state. A fade from off to foreground starts at
    // background, so `light` runs from 1 to 2.
    const Visibility start = state == background ? visibility : background;
    const double seconds = start == off || state == off ? APPEAR_SECONDS : LIGHT_SECONDS;
    SetInstantTo(state);
    fade = StartRoutine(LerpHelper::Interpolate(seconds, [this, start](double t) {
        light = std::lerp(static_cast<int>(start), static_cast<int>(visibility), t);
    }));
}
