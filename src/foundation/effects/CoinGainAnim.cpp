#include "foundation/effects/CoinGainAnim.h"

void CoinGainAnim::OnHideButtonPressed()
{
    if (!fade.IsRunning())
        fade = StartRoutine(FadeAway());
}

Routine CoinGainAnim::FadeAway()
{
    // Ten steps; the last is below zero and shows as nothing.
    for (int percent = 90; percent > -10; percent -= 11) {
        setOpacity(percent / 100.0);
        co_await Seconds(0.02);
    }
    OnDismissed.Invoke();
    Destroy(this);
}
