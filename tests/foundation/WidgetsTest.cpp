/*
 * Checks the layout adapters and widgets by loading them from QML and reading their geometry,
 * colours, images or events. ResizeWindow gives the stage a screen shape, and Shown measures an
 * item as its parent sees it. Time-based widgets are stepped with RunFrames or RunSeconds, and
 * touch input is sent to the window as real mouse events. Tests that involve chance seed the
 * random generator first, so their results repeat.
 */
#include "foundation/core/DeviceScreen.h"
#include "foundation/layout/LayoutAdapters.h"
#include "foundation/tween/ColorTool.h"
#include "foundation/widgets/ButtonTextFader.h"
#include "foundation/widgets/Decorations.h"
#include "foundation/widgets/ObjectPool.h"
#include "foundation/widgets/SimpleProgressBar.h"
#include "foundation/widgets/TextFitters.h"
#include "foundation/widgets/TickingText.h"
#include "foundation/widgets/TouchInput.h"
#include "platform/device/Random.h"
#include "platform/scene/Stage.h"
#include "support/TestStage.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <gmock/gmock.h>

namespace {

QQuickItem* Load(const QString& source)
{
    return LoadQml("import Felmarsh.Foundation\n" + source);
}

void ResizeWindow(QSize size)
{
    // The window is shown before resizing, and one frame is run so that the new size has taken
    // effect when this returns.
    Stage::Window()->show();
    Stage::Window()->resize(size);
    RunFrames(1);
}

QRectF Shown(const QQuickItem* item)
{
    // Mapping to the parent folds position, size and scale into one rectangle, so adapters that
    // use different properties can be compared alike.
    return item->mapRectToItem(item->parentItem(), item->boundingRect());
}

TEST(ScreenShape, TheTwoTabletTestsDiffer)
{
    // The device test takes 4:3 but neither 1.4 nor a square, both of which the layout test
    // accepts. The tall test works in portrait too and begins at a ratio of 2: 2160 by 1080
    // passes, 2000 by 1001 just misses.
    const std::tuple<QSize, bool, bool, bool> cases[] = {
        {{1024, 768}, true, true, false},   {{1400, 1000}, false, true, false},  {{1000, 1000}, false, true, false},
        {{1280, 800}, false, false, false}, {{2000, 1001}, false, false, false}, {{1080, 2160}, false, false, true},
    };
    for (const auto& [size, deviceTablet, layoutTablet, tall] : cases) {
        ResizeWindow(size);
        EXPECT_EQ(DeviceScreen::IsIPad(), deviceTablet) << size.width();
        EXPECT_EQ(IPadPosition::IsIPad(), layoutTablet) << size.width();
        EXPECT_EQ(IPhoneXResize::IsLargeScreen(), tall) << size.width();
    }
}

TEST(LayoutAdapters, ActOnlyOnAScreenOfTheirShape)
{
    const QSize tablet(1000, 1000);
    const QSize phone(2160, 1080);
    const QRectF untouched(10, 10, 100, 100);
    // The tablet adapters for position and size add to what is there (10 + 5 = 15), while the
    // phone ones replace it. Scaling keeps the centre at 60: a factor of 0.5 puts the left edge at
    // 60 - 25 = 35, and a factor of 2 puts it at 60 - 100 = -40.
    const std::tuple<QString, QSize, QRectF> cases[] = {
        {"IPadPosition { posX: 5; posY: 7 }", tablet, {15, 17, 100, 100}},
        {"IPadRectSize { sizeX: 5; sizeY: 7 }", tablet, {10, 10, 105, 107}},
        {"IPadScale { scaleX: 0.5 }", tablet, {35, 10, 50, 100}},
        {"IPadCanvasScaler { matchWidthOrHeight: 1 }", tablet, {10, 10, 1920, 1920}},
        {"IPadCanvasScaler { ignoreOnAndroid: true }", tablet, untouched},
        {"UltraLowRatioCanvasScaler {}", tablet, {10, 10, 1920, 1920}},
        {"IPhoneXPosition { posX: 5; posY: 7 }", phone, {5, 7, 100, 100}},
        {"IPhoneXRectSize { sizeX: 5; sizeY: 7 }", phone, {10, 10, 5, 7}},
        {"IPhoneXRectSize { stretched: true }", phone, untouched},
        {"IPhoneXResize { scaleX: 2; scaleY: 2 }", phone, {-40, -40, 200, 200}},
        {"IPhoneXCanvas {}", phone, {10, 10, 2160, 1080}},
        {"UIComponentScaler {}", phone, untouched},
    };
    for (const auto& [adapter, itsScreen, adapted] : cases) {
        // Both screens are tried with each adapter, which proves that it leaves the item alone on
        // the wrong shape as well as changing it on the right one.
        for (const QSize screen : {tablet, phone}) {
            ResizeWindow(screen);
            // Loaded after the resize, so the adapter starts on the screen under test.
            const QQuickItem* item = Load("Item { x: 10; y: 10; width: 100; height: 100; " + adapter + " }");
            EXPECT_EQ(Shown(item).toRect(), (screen == itsScreen ? adapted : untouched).toRect())
                << adapter.toStdString();
        }
    }
    // Relies on the phone being the last screen of the loop above; the padding of 5 gains the
    // extra 40.
    EXPECT_EQ(Load("Row { padding: 5; IPhoneXHorizontalLayoutGroup { extraLeft: 40 } }")->property("leftPadding"), 45);
}

TEST(ButtonTextFader, FadesTheLabelAndNeverStopsHalfWay)
{
    QQuickItem* button = Load("Button { Label { id: caption; color: 'white' } ButtonTextFader { buttonText: caption; "
                              "inactiveColor: 'black' } }");
    auto* fader = Find<ButtonTextFader>();
    const auto brightness = [&] { return SpriteRendererExtension::Color(fader->buttonText).valueF(); };
    fader->SetInteractible(false);
    EXPECT_EQ(button->property("interactable"), false);
    RunSeconds(0.05);
    // Halfway from white to black after 0.05 s.
    EXPECT_NEAR(brightness(), 0.5, 0.01);
    // Hiding the button in mid-fade takes the label straight to its final colour, so it cannot
    // reappear half faded.
    button->setVisible(false);
    EXPECT_EQ(brightness(), 0);
}

TEST(TickingText, TypesWithoutMarkupAndLetsTheKingFinishInHisOwnTime)
{
    QQuickItem* speech = Load(R"(Label { id: speech; text: "<b>0123456789</b>"; property real mouth: 1
        TickingText { label: speech; kingAnimation: AnimationPlayer { parent: speech
            Clip { name: "KingAnimFinished"; NumberAnimation { target: speech; property: "mouth"; to: 0; duration: 9000 } } } } })");
    auto* ticker = Find<TickingText>();
    const QImage blank = Stage::Window()->grabWindow();
    // Called before the typing has begun, this must not complete the text: five characters are out
    // 18 frames later.
    ticker->SkipTicking();
    RunFrames(2 + 16);
    EXPECT_EQ(ticker->label->maxVisibleCharacters(), 5);
    const QImage half = Stage::Window()->grabWindow();
    // Now that typing is under way, the skip brings out the rest, seen as a picture that differs
    // from the half-typed one.
    ticker->SkipTicking();
    RunFrames(1);
    EXPECT_TRUE(half != blank && half != Stage::Window()->grabWindow());
    // The clip is not cut off along with the text: mouth is still 1 here and reaches 0 within the
    // next quarter second, though the clip would take nine seconds.
    EXPECT_EQ(speech->property("mouth"), 1);
    RunSeconds(0.25);
    EXPECT_EQ(speech->property("mouth"), 0);
}

TEST(TextFitters, SizeALabelToItsText)
{
    Load(R"(Label { id: text; text: "WIDE"; width: 900; height: 200; fontSize: 40
        TextSizeFitter { label: text } UITextBestFitWithoutCutting { label: text } })");
    RunFrames(2);
    const Label* label = Find<TextSizeFitter>()->label;
    // The label starts at 900 by 200; it shrinks to the word's width, and its height comes down to
    // the font size of 40.
    EXPECT_LT(label->width(), 200);
    EXPECT_EQ(label->height(), 40);
}

TEST(SimpleProgressBar, GrowsFromItsLeftEdge)
{
    Load("SimpleProgressBar { width: 200; height: 20 }");
    auto* bar = Find<SimpleProgressBar>();
    // Goes from a quarter to three quarters after waiting one second and growing for another: 50
    // of 200 wide at first, then 150, with the left edge at 0.
    bar->AnimToProgress(0.25, 0.75, 1, 1);
    RunSeconds(1);
    EXPECT_EQ(Shown(bar), QRectF(0, 0, 50, 20));
    RunSeconds(1);
    EXPECT_EQ(Shown(bar), QRectF(0, 0, 150, 20));
}

TEST(Decorations, MoveAtTheirOwnPace)
{
    Random::Seed(1);
    QQuickItem* shop = Load(R"(Item { id: shop; objectName: "Shop"; property real sway; property string told
        RotateAnim {} SparkleAnimationView {}
        BarPatternAnim { holder: Item {} }
        DynamicShine { x: 180; effect: Shine {} }
        LockAnimScript { onAnimationFinished: shop.told += "finished "; onUnlocked: shop.told += "unlocked" }
        AnimationPlayer { id: player; Clip { name: "Sway"; NumberAnimation { target: shop; property: "sway"; to: 1; duration: 9000 } } }
        AnimationDelayOnCreate { animator: player; animationName: "Sway" } })");
    // Checked before the test runs any time of its own, so the clip must have started part of the
    // way in.
    EXPECT_GT(shop->property("sway").toDouble(), 0);
    RunSeconds(28);
    // 28 s at ten degrees a second.
    EXPECT_NEAR(Find<RotateAnim>()->rotation(), 280, 1e-6);
    EXPECT_NEAR(Find<BarPatternAnim>()->holder->x(), -12, 0.21);
    EXPECT_NEAR(Find<DynamicShine>()->effect->property("strength").toDouble(), 0.2, 1e-6);
    Find<LockAnimScript>()->OnAnimOver();
    // The order of the words shows that animationFinished is raised before unlocked.
    EXPECT_EQ(shop->property("told"), "finished unlocked");
}

TEST(TouchInput, ReportsEachPhaseAndLetsTheTouchThrough)
{
    Load("Item { TouchInput {} TouchRayCaster {} OnButtonDown { objectName: 'pad'; width: 99; height: 99 } }");
    // Must exist before the press, because the line it looks for is written during it.
    const LogRecord log(LogType::Info);
    QList<TouchPhase> phases;
    int presses = 0;
    TouchInput::OnTouch.AddListener(NO_OWNER, [&](const TouchInputEvent& touch) { phases << touch.touchPhase; });
    Find<OnButtonDown>()->callback = {NO_OWNER, [&] { ++presses; }};
    const auto send = [](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
        // A move carries no button of its own, only those held, so the two are passed separately.
        QMouseEvent event(type, at, at, button, held, {});
        QGuiApplication::sendEvent(Stage::Window(), &event);
        RunFrames(1);
    };

    send(QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton, Qt::LeftButton);
    // The press at 10, 10 lies inside the pad, and the button still gets it although TouchInput
    // has heard it too.
    EXPECT_EQ(presses, 1);
    send(QEvent::MouseMove, {20, 10}, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {20, 10}, Qt::LeftButton, {});
    // Two more frames after the release would show a phase reported late or twice.
    RunFrames(2);
    using enum TouchPhase;
    // Three events give four phases, as a touch that is held without moving is reported as
    // Stationary.
    EXPECT_THAT(phases, testing::ElementsAre(Began, Moved, Stationary, Ended));
    EXPECT_TRUE(log.lines.value(0).startsWith("Touched pad"));
}

TEST(ObjectPool, ReusesHiddenCopiesAndGrowsOnlyWhenAllowed)
{
    Load("ObjectPool { amount: 1; pooledObject: Item {} }");
    auto* pool = Find<ObjectPool>();
    QQuickItem* first = pool->GetPooledObject();
    // Visibility marks a copy as taken. With the only copy shown and growth not allowed, the next
    // request gives null.
    first->setVisible(true);
    EXPECT_FALSE(pool->GetPooledObject());
    pool->willGrow = true;
    EXPECT_TRUE(pool->GetPooledObject()->isVisible());
    // Growing raises amount too, so it keeps matching the number of copies.
    EXPECT_EQ(pool->amount, 2);
    first->setVisible(false);
    // A hidden copy is handed out again before a new one is made.
    EXPECT_EQ(pool->GetPooledObject(), first);
}

TEST(ObjectMultiPool, DrawsByWeightAndGivesAWeightlessTemplateOnlyById)
{
    Random::Seed(1);
    Load(R"(ObjectMultiPool { willGrow: true; objectsToPool: [
        ObjectPoolPropability { propabilityRatio: 3; pooledObject: Item {} },
        ObjectPoolPropability { propabilityRatio: 1; pooledObject: Item {} },
        ObjectPoolPropability { pooledObject: Item { visible: false } }] })");
    auto* pool = Find<ObjectMultiPool>();
    // Ids start at 1 in the order of the templates, so 3 is the one without a weight, which can
    // still be asked for by id.
    EXPECT_EQ(pool->GetObjectID(pool->GetPooledObject(3)), 3);
    QHash<int, int> drawn;
    for (int i = 0; i < 400; ++i)
        ++drawn[pool->GetObjectID(pool->GetPooledObject())];
    // Weights of 3 to 1 make 300 of 400 draws the expected count; the margin of 35 is about four
    // standard deviations.
    EXPECT_NEAR(drawn[1], 300, 35);
    // The first two account for every draw, so the weightless template did not come up.
    EXPECT_EQ(drawn[1] + drawn[2], 400);
}

} // namespace
