/*
 * Animates one share of cover, from which both the fill and the opacity are derived.
 */
#include "shell/start/Loader.h"

#include "foundation/tween/LerpHelper.h"

namespace {

// Hides the new scene's first frames, in which its pictures are drawn.
constexpr double HOLD_SECONDS = 0.1;

} // namespace

void Loader::ShowAnim()
{
    Play(LerpHelper::Interpolate(fadeTime, [this](double t) { Cover(t); }));
}

void Loader::HideAnim()
{
    Play(Lift());
}

void Loader::Play(Routine animation)
{
    SetActive(true);
    BringToFront();
    // Two animations at once would both write the share.
    StopAllRoutines();
    StartRoutine(std::move(animation));
}

Routine Loader::Lift()
{
    Cover(1);
    co_await Seconds(HOLD_SECONDS);
    co_await LerpHelper::InterpolateToZero(fadeTime, [this](double t) { Cover(t); });
    // Not reached if `ShowAnim` interrupts the lift, so the curtain stays active.
    SetActive(false);
}

void Loader::Cover(double share)
{
    fillAmount = share;
    // Opaque from the halfway point on: a share of 0.25 gives 0.5, and 0.5 already gives 1.
    alpha = std::min(2 * share, 1.0);
}
