/*
 * Sets the bar's x scale, at once or through a tween, and holds y at 1.
 */
#include "foundation/widgets/SimpleProgressBar.h"

#include "foundation/tween/AxisTransform.h"
#include "foundation/tween/KXTween.h"

void SimpleProgressBar::SetProgress(double perc, bool animate, double animationTime)
{
    if (animate)
        KXTween::ScaleTo(this, {perc, 1, 1, animationTime, 0, KXTween::EaseType_easeOutQuad});
    else
        AxisTransform::SetScale(this, {perc, 1});
}

void SimpleProgressBar::AnimToProgress(double fromPerc, double toPerc, double time, double delay)
{
    Log::Info("fromPerc: " + QString::number(fromPerc));
    Log::Info("toPerc: " + QString::number(toPerc));
    // The tween sets out from the present scale, so the starting value must be in place first; it
    // also shows during the delay.
    AxisTransform::SetScale(this, {fromPerc, 1});
    KXTween::ScaleTo(this, {toPerc, 1, 1, time, delay, KXTween::EaseType_easeInOutQuad});
}
