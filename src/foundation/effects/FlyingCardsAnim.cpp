/*
 * Streams falling cards over an item until told to stop. `Show` starts one endless routine that
 * spawns a card, waits and spawns the next. From then on a card is on its own: its routines move
 * it, fade it and remove it after about 3.4 seconds. `Hide` ends the stream and removes the cards
 * still in flight.
 */
#include "foundation/effects/FlyingCardsAnim.h"

#include "foundation/helpers/ItemExtensions.h"
#include "foundation/helpers/ListExtension.h"
#include "foundation/tween/LerpHelper.h"

void FlyingCard::InitCard(QQuickItem* top, QQuickItem* bottom, const QString& cardImage)
{
    constexpr double FLIGHT_SECONDS = 3;
    constexpr double TRAIL_LAG = 0.1;
    marker_top = top;
    marker_bottom = bottom;
    picture = cardImage;
    Fly(cardMain, FLIGHT_SECONDS);
    // Each copy takes 0.1 seconds longer than the one before, which strings them out behind the
    // main card.
    for (int i = 0; i < cardTrail.size(); ++i)
        Fly(cardTrail[i], FLIGHT_SECONDS + TRAIL_LAG * (i + 1));
    StartRoutine(FadeAndRemove());
}

void FlyingCard::Remove()
{
    SetActive(false);
    Destroy(this);
}

void FlyingCard::Fly(QQuickItem* card, double seconds)
{
    // The markers are read each frame, so that the cards follow a change of layout.
    const auto along = [this](double t) {
        return LerpHelper::Lerp(CentreIn(marker_top, this), CentreIn(marker_bottom, this), t);
    };
    // Both axes share the line between the markers but run on their own easing, so the card leaves
    // that straight line and bounces only vertically.
    StartRoutine(LerpHelper::Interpolate(seconds, LerpEasing::EaseIn,
                                         [=](double t) { card->setX(along(t).x() - card->width() / 2); }));
    StartRoutine(LerpHelper::Interpolate(seconds, LerpEasing::EaseOutBounce,
                                         [=](double t) { card->setY(along(t).y() - card->height() / 2); }));
}

Routine FlyingCard::FadeAndRemove()
{
    // The main card lands at 3 seconds and the first two copies at 3.1 and 3.2. The copies are
    // hidden before the fade, so that only one card is seen to fade.
    co_await Seconds(3.2);
    for (QQuickItem* copy : std::as_const(cardTrail))
        copy->setVisible(false);
    co_await LerpHelper::InterpolateToZero(0.2, [this](double alpha) { setOpacity(alpha); });
    Remove();
}

void FlyingCardsAnim::Show(double startDelay)
{
    // Without this, a second call would leave two streams spawning side by side.
    StopAllRoutines();
    StartRoutine(Stream(startDelay));
}

void FlyingCardsAnim::Hide()
{
    StopAllRoutines();
    for (FlyingCard* card : findChildren<FlyingCard*>(Qt::FindDirectChildrenOnly))
        card->Remove();
}

Routine FlyingCardsAnim::Stream(double startDelay)
{
    co_await Seconds(startDelay);
    // The pause grows from 0.1 to 0.5 seconds in 20 steps, then stays there.
    for (double delay = 0.1;; delay = std::min(delay + 0.02, 0.5)) {
        SpawnCard();
        co_await Seconds(delay);
    }
}

void FlyingCardsAnim::SpawnCard()
{
    const int top = ListExtension::RandomIndex(marker_top);
    // The card lands one marker back or two ahead, held within the list: with five bottom markers,
    // top 0 leads to 0 or 2, and top 4 to 3 or 4.
    const int bottom = std::clamp<int>(top + (Random::Range(0, 2) == 0 ? -1 : 2), 0, marker_bottom.size() - 1);
    auto* card = static_cast<FlyingCard*>(Stage::Instantiate(Stage::View("Foundation", "FlyingCardView"), this));
    card->InitCard(marker_top[top], marker_bottom[bottom], ListExtension::RandomElement(cardImages));
}
