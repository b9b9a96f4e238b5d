/*
 * Runs one endless routine while the component is enabled: five seconds of movement, then six with
 * the glow hidden. Each step of the movement sets the glow's visibility, place and scale from the
 * markers' current positions.
 */
#include "foundation/effects/GlowLineHandler.h"

#include "foundation/helpers/ItemExtensions.h"
#include "foundation/tween/LerpHelper.h"

Routine GlowLineHandler::Sweep()
{
    for (;;) {
        co_await LerpHelper::Interpolate(5, LerpEasing::EaseIn, [this](double t) { MoveGlow(t); });
        SetItemActive(glow, false);
        co_await Seconds(6);
    }
}

void GlowLineHandler::MoveGlow(double t)
{
    constexpr double VANISHING_DISTANCE = Stage::LAYOUT_SIZE.height();
    constexpr double FULL_SCALE = 0.6;
    SetItemActive(glow, !IsBehindButton(markerButton1_left, markerButton1_right) &&
                            !IsBehindButton(markerButton2_left, markerButton2_right));

    const QQuickItem* space = glow->parentItem();
    const QPointF place = LerpHelper::Lerp(CentreIn(markerLeft_bottom, space), CentreIn(markerRight_bottom, space), t);
    PlaceCentre(glow, place);
    // The scale stays at 0.6 until the glow is 0.4 layout heights from the marker, then shrinks
    // evenly to 0 at one full height.
    glow->setScale(
        std::clamp(1 - Distance(place, CentreIn(markerButton2_left, space)) / VANISHING_DISTANCE, 0.0, FULL_SCALE));
}

bool GlowLineHandler::IsBehindButton(const QQuickItem* left, const QQuickItem* right) const
{
    const double x = CentreIn(glow, this).x();
    // A button that is not visible covers nothing, so the glow shows throughout its span.
    return left->isVisible() && x > CentreIn(left, this).x() && x < CentreIn(right, this).x();
}
