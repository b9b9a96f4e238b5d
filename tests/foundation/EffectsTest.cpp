/*
 * Loads coin, card, glow and particle effects as small QML scenes and checks what they show after
 * a set number of frames or seconds. LoadEffects builds the scene, Find fetches the object under
 * test by its type, and RunFrames or RunSeconds moves the stage on between checks. Waits within a
 * test add up, so moving or changing one shifts the checks after it. The homing burst tests share
 * a fixture that records hits, glows and sounds as they are reported.
 */
#include "foundation/effects/CoinBurst.h"
#include "foundation/effects/CoinGainAnim.h"
#include "foundation/effects/CoinIconIdSelector.h"
#include "foundation/effects/FlyingCardsAnim.h"
#include "foundation/effects/GlowLineHandler.h"
#include "foundation/effects/ParticleCamera.h"
#include "foundation/helpers/ItemExtensions.h"
#include "platform/audio/Audio.h"
#include "support/TestStage.h"

#include <QQuickWindow>

#include <gtest/gtest.h>

namespace {

// The snippet lands inside an Item with the id scene, so it may hold several siblings, declare
// properties and refer to scene by name. The newline before it ends the anchors binding.
QQuickItem* LoadEffects(const QString& children)
{
    return LoadQml("import QtQuick.Particles\nimport Felmarsh.Foundation\nItem { id: scene; anchors.fill: parent\n" +
                   children + "}");
}

TEST(CoinEffects, ChoosePileAndCoinCountByTheReward)
{
    // The upper bound of a tier is inclusive: 11,250 coins still give tier 0, and 11,251 give tier
    // 1.
    for (const auto& [coins, tier] :
         {std::pair{0.0, 0}, {11'250, 0}, {11'251, 1}, {31'250, 1}, {3'750'000, 6}, {3'750'001, 7}})
        EXPECT_EQ(CoinIconIdSelector::GetId(coins), tier) << coins;
    // The count does not rise steadily with the reward: it drops from 20 to 15 just past 1,000
    // coins, and from 25 at 3,000 to 22 at 10,000.
    for (const auto& [coins, count] :
         {std::pair{500.0, 20}, {1000, 20}, {1001, 15}, {3000, 25}, {10'000, 22}, {1e18, 50}})
        EXPECT_EQ(CoinBurst::CoinCount(coins), count) << coins;
}

struct HomingBurst : testing::Test {
    HomingBurst()
    {
        burst->OnCoinHit.AddListener(NO_OWNER, [this](double share) { shares << share; });
        // Stores how many hits had been heard when the glow fired, so a value equal to the coin
        // count proves that the glow came after the last coin.
        burst->OnAllCoinsHit.AddListener(NO_OWNER, [this] { glows << shares.size(); });
        Audio::OnPlayed.AddListener(NO_OWNER, [this](const QString& id) { sounds << id; });
    }

    // Members are initialised in declaration order and before the constructor body, so the scene
    // exists when Find runs and burst is set when the listeners are added.
    QQuickItem* scene =
        LoadEffects("Item { id: cash; x: 300; y: 60 } CoinsExplosionTarget { x: 960; y: 540; target: cash }");
    CoinsExplosionTarget* burst = Find<CoinsExplosionTarget>();
    QList<double> shares;
    QList<qsizetype> glows;
    QStringList sounds;
};

TEST_F(HomingBurst, LandsEveryCoinAndThenGlows)
{
    burst->Init(10'000);
    RunSeconds(4);
    ASSERT_EQ(shares.size(), 22);
    // A share is the part of the coins landed so far: 1/22 for the first of 22, exactly 1 for the
    // last.
    EXPECT_EQ(shares.first(), 1.0 / 22);
    EXPECT_EQ(shares.last(), 1);
    EXPECT_EQ(glows, QList<qsizetype>{22});
    EXPECT_EQ(sounds.count("coinExplosion"), 1);
    EXPECT_EQ(sounds.count("coin_hit"), 22);
}

TEST_F(HomingBurst, LandsCoinsThatOutrunTheArrivalRadius)
{
    // With so small a radius a coin can step over the target between two frames, and it must still
    // count as landed.
    burst->arrivalRadius = 1;
    burst->target->setPosition({2500, 1400});
    burst->Init(1e6);
    RunSeconds(5);
    EXPECT_EQ(shares.size(), 50);
}

TEST_F(HomingBurst, IsReplacedByTheNextAndClearedWhenShownAgain)
{
    burst->Init(1e6);
    RunSeconds(0.6);
    burst->Init(500);
    RunSeconds(4);
    // Just the 20 coins of the second burst are heard; a stray hit from the 50 of the first would
    // raise the count.
    EXPECT_EQ(shares.size(), 20);
    EXPECT_EQ(std::ranges::max(shares), 1);

    burst->Init(500);
    RunSeconds(0.3);
    // Hiding the burst 0.3 s in drops its coins in flight, so no more shares arrive and no coin
    // items stay behind.
    burst->SetActive(false);
    burst->SetActive(true);
    RunSeconds(4);
    EXPECT_EQ(shares.size(), 20);
    EXPECT_TRUE(burst->childItems().isEmpty());
}

TEST(CoinEffects, AStraightBurstSpraysTwoCoinsAFrameAndRemovesItself)
{
    LoadEffects("CoinExplosion { coinsRewarded: 3000 }");
    // A QPointer turns null when its object is destroyed, which lets the last check see that the
    // burst has gone.
    const QPointer burst = Find<CoinExplosion>();
    RunFrames(8);
    // At two coins a frame, four coins are two frames' worth; the rest of the eight frames pass
    // before the spray begins.
    EXPECT_EQ(burst->childItems().size(), 4);
    RunFrames(59);
    ASSERT_EQ(burst->childItems().size(), 25);
    // The first coin has ended its flight 700 units from the burst's origin and faded out, yet it
    // remains a child until the whole burst goes.
    EXPECT_NEAR(Distance({}, CentreIn(burst->childItems()[0], burst)), 700, 1e-3);
    EXPECT_EQ(burst->childItems()[0]->opacity(), 0);
    RunSeconds(0.5);
    EXPECT_FALSE(burst);
}

TEST(CoinEffects, EveryPileOpensAndIsDismissedOnce)
{
    // Static, so that the listener can count without capturing anything.
    static int dismissed = 0;
    CoinGainAnim::OnDismissed.AddListener([] { ++dismissed; });
    for (const QString name : {"0", "1", "2", "3", "bag", "suitcase", "safe", "goldenSafe", "gift", "box"}) {
        LoadEffects("CoinGainAnimView { pile: '" + name + "' }");
        CoinGainAnim* pile = Find<CoinGainAnim>();
        RunSeconds(1);
        // Piles with a one-character name are open after 1 s; the others are still shut then and
        // open by 1.5 s.
        EXPECT_EQ(pile->property("open"), name.size() == 1);
        RunSeconds(0.5);
        EXPECT_EQ(pile->property("open"), true);
        pile->OnHideButtonPressed();
        // The second press must not count: ten piles give ten dismissals, not twenty.
        pile->OnHideButtonPressed();
        RunSeconds(0.5);
        EXPECT_FALSE(Find<CoinGainAnim>());
    }
    EXPECT_EQ(dismissed, 10);
}

TEST(FlyingCards, ThinOutAndStopAtOnceEvenAfterTwoShows)
{
    LoadEffects("FlyingCardsAnimView {}");
    auto* stream = Find<FlyingCardsAnim>();
    const auto cards = [&] { return stream->findChildren<FlyingCard*>().size(); };
    stream->Show(0.2);
    stream->Show(0.5);
    RunSeconds(0.45);
    // The second call replaces the first: 0.45 s is past the first delay of 0.2 s but short of the
    // second of 0.5 s.
    EXPECT_EQ(cards(), 0);
    RunSeconds(0.35);
    EXPECT_EQ(cards(), 3);
    RunSeconds(15);
    // Three cards came within 0.3 s of the start, but 15 s later only about seven are there, so
    // the stream has thinned out.
    EXPECT_NEAR(cards(), 7, 1);
    stream->Hide();
    RunSeconds(1);
    EXPECT_EQ(cards(), 0);
}

TEST(GlowLine, HidesOnlyBehindAShownButtonAndRestsBetweenSweeps)
{
    // The sweep runs from 0 to 1000. The left marker of button 1 is invisible, so that button does
    // not count as shown, while button 2 covers 600 to 700.
    LoadEffects(R"(GlowLineHandler {
        Item { id: light } Item { id: a } Item { id: b; x: 1000 }
        Item { id: c; x: 100; visible: false } Item { id: d; x: 300 } Item { id: e; x: 600 } Item { id: f; x: 700 }
        glow: light; markerLeft_bottom: a; markerRight_bottom: b
        markerButton1_left: c; markerButton1_right: d; markerButton2_left: e; markerButton2_right: f })");
    const QQuickItem* glow = Find<GlowLineHandler>()->glow;
    // The waits add up, so the glow is looked at 2.5, 4, 4.5, 10.5 and 11.5 s in.
    for (const auto& [seconds, visible] : {std::pair{2.5, true}, {1.5, false}, {0.5, true}, {6, false}, {1, true}}) {
        RunSeconds(seconds);
        EXPECT_EQ(glow->isVisible(), visible) << GameLoop::Time();
    }
    EXPECT_NEAR(glow->scale(), 1 - 590 / 1080.0, 0.01);
}

TEST(Particles, ALayerShowsWhatItsCameraSeesAtHalfResolution)
{
    LoadEffects(R"(Rectangle { id: sparks; width: 100; height: 100; color: "red" }
        ParticleCamera { id: camera; particles: sparks }
        ParticleLayerView { x: 200; width: 100; height: 100; particleCamera: camera })");
    Stage::Window()->show();
    RunFrames(2);
    EXPECT_EQ(Find<ParticleCamera>()->textureSize(), QSize(960, 540));
    // The rectangle ends at x 100, so red in the middle of the layer, which starts at x 200, must
    // have come through the camera.
    EXPECT_EQ(Stage::Window()->grabWindow().pixelColor(250, 50), Qt::red);
}

TEST(Particles, ArePulledToTheirTargetAsTheyAge)
{
    QQuickItem* scene = LoadEffects(R"(property real farthest
        Item { id: goal; x: 500 }
        ParticleSystem {
            ItemParticle { delegate: Item { onXChanged: scene.farthest = Math.max(scene.farthest, x) } }
            Emitter { emitRate: 10; lifeSpan: 2000 }
            ParticleToTarget { target: goal }
        })");
    // Particles move only in a window that draws.
    Stage::Window()->show();
    // Grabbing the window makes it render, so the particles advance once per frame.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        Stage::Window()->grabWindow();
    }
    // The largest x is kept, so this catches particles that fall short of the goal as well as
    // those that fly past it.
    EXPECT_NEAR(scene->property("farthest").toDouble(), 500, 5);
}

} // namespace
