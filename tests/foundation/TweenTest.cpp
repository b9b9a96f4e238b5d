/*
 * Steps interpolations and tweens frame by frame and checks the values they pass through, how they
 * end and what stops them. The Lerp tests run routines through RoutineHelper and record values and
 * completion in one list, so their order can be checked. The KXTween tests start tweens on loaded
 * items, run the stage and read the items' properties. The last test checks colour changes, which
 * apply at once.
 */
#include "foundation/core/RoutineHelper.h"
#include "foundation/tween/ColorTool.h"
#include "foundation/tween/KXTween.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

namespace {

using KXTween::NONE;

struct Lerp : testing::Test {
    QList<double> values;
    LerpHelper::Step record = [this](double value) { values << value; };
    // The value -1 marks completion in the same list, which shows that done comes after the last
    // step.
    LerpHelper::Call done = [this] { values << -1; };
};

TEST_F(Lerp, EndsExactlyAtItsEndThenReportsIt)
{
    RoutineHelper::StartGlobalRoutine(LerpHelper::InterpolateToZero(2.5 * GameLoop::FRAME_SECONDS, record, done));
    RunFrames(5);
    // The first step runs on start. Each frame then takes off 1 / 2.5 = 0.4, giving 1, 0.6 and
    // 0.2; the next would be -0.2 and is held at exactly 0.
    EXPECT_THAT(values, testing::ElementsAre(1, testing::DoubleNear(0.6, 1e-9), testing::DoubleNear(0.2, 1e-9), 0, -1));
}

TEST_F(Lerp, OfNoLengthTakesTwoFramesEvenWhileTimeStandsStill)
{
    GameLoop::timeScale = 0;
    RoutineHelper::StartGlobalRoutine(LerpHelper::Interpolate(0, LerpEasing::EaseOvershoot, record, done));
    EXPECT_EQ(values.size(), 1);
    RunFrames(1);
    // Time does not move, so the routine must finish by its zero length alone: 0 on start, 1 a
    // frame later.
    EXPECT_THAT(values, testing::ElementsAre(0, testing::DoubleEq(1), -1));
}

TEST_F(Lerp, CallsWhileAConditionHolds)
{
    RoutineHelper::StartGlobalRoutine(
        LerpHelper::CallWhile([this] { return values.size() < 2; }, [this] { values << 5; }, done));
    RunFrames(5);
    // The condition is tested before each call, so it stops once two values are in the list.
    EXPECT_THAT(values, testing::ElementsAre(5, 5, -1));
}

TEST(KXTween, RunsSideBySideAfterItsDelayAndLeavesOtherAxesAlone)
{
    QQuickItem* item = LoadQml("Item { x: 10; y: 20; width: 100; height: 100 }");
    int completed = 0;
    // NONE leaves an axis alone, which is why y is still 20 at the end.
    KXTweenObject move(110, NONE, NONE, 1, 0.5, KXTween::EaseType_easeInQuad);
    move.oncomplete = {NO_OWNER, [&] { ++completed; }};
    KXTween::MoveTo(item, move);
    KXTween::RotateBy(item, {0, 0, 90, 2, 0, "linear"});
    KXTween::FadeOut(item, 1, 0, "spring", 0.25);
    KXTween::ScaleFrom(item, {0, 0, 0, 1, 0.5, "linear"});
    // The starting scale is applied at once, not after the half-second delay.
    EXPECT_EQ(item->scale(), 0);

    RunSeconds(1);
    // Half a second of the one-second move has run: eased progress is 0.5 squared, 0.25, so x is
    // 10 + 0.25 * 100.
    EXPECT_NEAR(item->x(), 35, 1e-6);
    EXPECT_NEAR(item->rotation(), 45, 1e-6);
    EXPECT_NEAR(item->scale(), 0.5, 1e-6);
    EXPECT_EQ(item->opacity(), 0.25);
    RunSeconds(1);
    EXPECT_EQ(item->position(), QPointF(110, 20));
    EXPECT_EQ(completed, 1);
}

TEST(KXTween, TheLaterOfTwoTakesOverAndWorldPositionsAreTheStages)
{
    QQuickItem* item = LoadQml("Item { x: 100; y: 100; Item {} }")->childItems()[0];
    KXTween::MoveTo(item, {500, 500, 0, 2, 0, "linear"});
    KXTween::MoveTo(item, {130, NONE, 0, 0.5, 0, "linear", false});
    RunSeconds(3);
    // The trailing false means stage coordinates: 130 less the parent's 100 is 30. The later tween
    // takes over x alone, and the first still brings y to 500.
    EXPECT_EQ(item->position(), QPointF(30, 500));
}

TEST(KXTween, EndsWhenStoppedOrWhenItsItemDies)
{
    QQuickItem* parent = LoadQml("Item { Item { Item {} } }");
    QQuickItem* grandchild = parent->childItems()[0]->childItems()[0];
    for (QQuickItem* item : {parent, grandchild})
        KXTween::ScaleOut(item, 1, 0, "linear");
    // False stops the item's own tween only; the grandchild shrinks on for half a second until
    // true stops the descendants as well.
    KXTween::Stop(parent, false);
    RunSeconds(0.5);
    KXTween::Stop(parent, true);
    RunSeconds(1);
    EXPECT_EQ(parent->scale(), 1);
    EXPECT_NEAR(grandchild->scale(), 0.5, 1e-6);

    KXTweenObject tween(1, 1, 1, 1, 0, "linear");
    tween.oncomplete = [] { ADD_FAILURE(); };
    KXTween::ScaleTo(grandchild, tween);
    // Destroying the parent takes the grandchild with it, so its tween must end without calling
    // oncomplete.
    Destroy(parent);
    RunSeconds(2);
}

TEST(ColorTool, RecoloursATreeAndKeepsHueAndAlpha)
{
    QQuickItem* tree = LoadQml("Item { Rectangle { color: '#80ff0000' } }");
    QQuickItem* sprite = tree->childItems()[0];
    ColorTool::SetBrightness(tree, 0.2);
    // 0.2 of 255 is 51, hex 33, and the alpha of 80 is kept.
    EXPECT_EQ(SpriteRendererExtension::Color(sprite).name(QColor::HexArgb), "#80330000");
    ColorTool::SetSaturation(tree, 0);
    EXPECT_EQ(SpriteRendererExtension::Color(sprite).name(QColor::HexArgb), "#80333333");
    // A step beyond 1 is held at the end colour, not carried past it.
    SpriteRendererExtension::LerpColorStep(sprite, Qt::black, QColor("#406080"), 1.2);
    EXPECT_EQ(SpriteRendererExtension::Color(sprite).name(), "#406080");
}

} // namespace
