/*
 * Small effects for decorations, each independent of the others; most move a little in every
 * Update().
 */
#include "foundation/widgets/Decorations.h"

#include "foundation/helpers/ItemExtensions.h"
#include "platform/device/Random.h"

void RotateByValueAnim::Update()
{
    // In Qt a growing angle turns clockwise, hence the minus. fmod() keeps the angle within one
    // turn.
    setRotation(std::fmod(rotation() - value * GameLoop::DeltaTime(), 360));
}

void SparkleAnimation::OnEnable()
{
    phase = Random::Range(0.0f, 1.0f);
}

void AnimationDelayOnCreate::OnCreate()
{
    if (!animationName.isEmpty())
        animator->PlayFrom(animationName, Random::Range(0.0f, 1.0f));
}

void BarPatternAnim::Update()
{
    constexpr double STEP = 0.2;
    constexpr double PATTERN_WIDTH = 324;
    tempX -= STEP;
    // After about 1620 frames the pattern has moved by its own width, so the jump back does not
    // show.
    if (tempX <= -PATTERN_WIDTH)
        tempX = 0;
    holder->setPosition({tempX, 0});
}

void DynamicShine::Update()
{
    if (!holder) {
        holder = Stage::PersistentLayer()->parentItem()->findChild<QQuickItem*>("Shop");
        return;
    }
    const double offset = CentreIn(this, holder).x() - holder->width() / 2;
    // An offset of 0 gives 0.38; the strength reaches 0 at 380 to the right and 1 at 620 to the
    // left.
    effect->setProperty("strength", std::clamp(offset / -1000 + 0.38, 0.0, 1.0));
}

void LockAnimScript::OnAnimOver()
{
    Q_EMIT animationFinished();
    Q_EMIT unlocked();
}
