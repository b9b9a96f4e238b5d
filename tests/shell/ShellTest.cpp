/*
 * Checks lobby controls, sharing and sound, mostly by building a control from a few lines of QML
 * and then driving the C++ object behind it. The promo number, the device kind, the installed
 * share bridge and the Twitter flags are static, so a test sets what it depends on before it reads
 * a result.
 */
#include "engine/modes/GameMode.h"
#include "platform/audio/Audio.h"
#include "platform/device/Device.h"
#include "platform/services/ShareBridge.h"
#include "shell/lobby/GameCatalogue.h"
#include "shell/lobby/LobbyControls.h"
#include "shell/lobby/PromoModule.h"
#include "shell/share/SoundManager.h"
#include "shell/share/TwitterShare.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <set>

using namespace NativeShare;

namespace {

QQuickItem* LoadShell(const QString& source)
{
    // QML wants imports ahead of the root object, so the text passed in must be one object without
    // imports of its own.
    return LoadQml("import Felmarsh.Shell\n" + source);
}

class RecordingBridge : public ShareBridge {
public:
    // Static because the installed bridge is owned by ShareBridge and the test keeps no pointer to
    // it.
    static inline QStringList calls;

    bool IsTwitterInstalled() const override { return true; }
    void RegisterReceiver(const QString& object, const QString& method) override { calls += object + "." + method; }
    void ShareTextOnTwitter(const QString& text) override { calls += text; }
    void ShareTextAndImageOnTwitter(const QString& text, const QString& path) override { calls += text + "+" + path; }
};

// The manager finds a source by its objectName while Audio knows it by its clip. The two names
// differ for "counting", so a check must use the right one.
SoundManager* LoadSounds()
{
    return qobject_cast<SoundManager*>(LoadShell(R"(SoundManager {
        AudioSource { objectName: "ambient01"; clip: "ambient01"; volume: 0.8 }
        AudioSource { objectName: "counting"; clip: "count_loop" }
    })"));
}

} // namespace

TEST(GameCatalogue, ListsEveryModeOnce)
{
    std::set<GameModeType> modes;
    for (const QString& key : GameCatalogue::Keys())
        modes.insert(GameMode::FromPaytable(key).value());
    // The number of keys and the number of distinct modes must both match: a repeated mode would
    // shrink the set, a left-out one the list, and value() throws for a key that has no mode.
    EXPECT_EQ(GameCatalogue::Keys().size(), GameMode::ModesCount);
    EXPECT_EQ(std::ssize(modes), GameMode::ModesCount);
}

TEST(PromoModule, ShowsWhatTheServersNumberStandsFor)
{
    const auto* tile = qobject_cast<PromoModule*>(LoadShell("PromoModule {}"));
    const std::map<int, std::set<int>> expected{{-1, {0}}, {0, {0}}, {1, {0}}, {2, {1, 2}}, {3, {3}}, {4, {0}}};
    for (const auto& [number, tiles] : expected) {
        std::set<int> shown;
        // Number 2 picks one of two tiles at random, so it is drawn repeatedly; at even odds, 64
        // draws would miss a tile in about 2 of 2^64 runs. The tile is built once and follows each
        // new number.
        for (int draw = 0; draw < 64; ++draw) {
            PromoModule::SetPromoID(number);
            shown.insert(tile->localPromoModuleID());
        }
        EXPECT_EQ(shown, tiles) << number;
    }
}

TEST(LobbyControls, HideByPlatformAndAtStart)
{
    for (const DeviceKind kind : {DeviceKind::Android, DeviceKind::FireOS, DeviceKind::IOS}) {
        Device::kind = kind;
        EXPECT_EQ(LoadShell("PlatformGOActivation { showOnIOS: true }")->isVisible(), kind == DeviceKind::IOS);
        // Fire OS counts as Android here, so only iOS hides this control.
        EXPECT_EQ(LoadShell("PlatformGOActivation { showOnAndroid: true }")->isVisible(), kind != DeviceKind::IOS);
    }
    const QQuickItem* badge = LoadShell("BadgeNew {}");
    RunFrames(1);
    EXPECT_FALSE(badge->isVisible());
}

TEST(LobbyControls, APageDotTurnsToItsPage)
{
    const QQuickItem* pager = LoadShell(R"(Item {
        ListView { id: pages; model: 2; delegate: Item {} }
        SimpleToggleView { horizontalScrollSnap: pages; pageID: 0 }
        SimpleToggleView { horizontalScrollSnap: pages; pageID: 1 }
    })");
    const auto dots = pager->findChildren<SimpleToggle*>();
    int clicks = 0;
    Audio::OnPlayed.AddListener(pager, [&] { ++clicks; });

    // Page 0 is showing already, so its dot stays silent; only a dot that turns the page plays the
    // click.
    dots[0]->TogglePressed();
    EXPECT_EQ(clicks, 0);
    dots[1]->TogglePressed();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(dots[0]->isOn());
    EXPECT_TRUE(dots[1]->isOn());
}

TEST(TwitterShare, RegistersItsReceiverBeforeEveryShare)
{
    ShareBridge::Install(std::make_unique<RecordingBridge>());
    TwitterShare::ShareText("hello");
    TwitterShare::ShareTextAndImage("won", "win.png");
    const QString receiver = "AndroidMessageReceiver.Message";
    // The receiver is registered again before the second share, not just once at the start.
    EXPECT_EQ(RecordingBridge::calls, QStringList({receiver, "hello", receiver, "won+win.png"}));
}

TEST(TwitterShare, TakesOneAnswerToTheInstalledCheck)
{
    auto* receiver = qobject_cast<MessageReceiver*>(LoadShell("MessageReceiver {}"));
    MessageReceiver::OnTwitterInstalledCheckComplete.AddListener(&TwitterShare::TwitterInstalledCheckComplete);
    receiver->IOSIsInstalledMessage("true");
    // Only the first answer counts: this later "false" leaves the stored "true" as it is.
    receiver->IOSIsInstalledMessage("false");
    EXPECT_TRUE(TwitterShare::hasCheckedIfInstalledOnIOS);
    EXPECT_TRUE(TwitterShare::IsTwitterInstalledOnIOS);
}

TEST(SoundManager, KeepsMusicOutOfThePool)
{
    SoundManager* sounds = LoadSounds();
    // Music does not start through PlaySound, and StopSound leaves it running unless its second
    // argument is true.
    sounds->PlaySound("ambient01", false);
    EXPECT_FALSE(Audio::IsPlaying("ambient01"));

    sounds->LoopSound("ambient01");
    sounds->StopSound("ambient01", false);
    EXPECT_TRUE(sounds->IsPlaying("ambient01"));
    sounds->StopSound("ambient01", true);
    EXPECT_FALSE(sounds->IsPlaying("ambient01"));

    sounds->PlaySoundWithDelay("counting", 1);
    // The delay is one second, so the clip is looked for shortly after it.
    RunSeconds(1.1);
    EXPECT_TRUE(Audio::IsPlaying("count_loop"));
    sounds->PauseSound("counting");
    EXPECT_FALSE(Audio::IsPlaying("count_loop"));
}

TEST(SoundManager, ScalesFromTheStartVolume)
{
    SoundManager* sounds = LoadSounds();
    sounds->ChangeVolumeAll(0.5);
    sounds->ChangeVolumeAll(0.5);
    // Each factor applies to the volume the source started with: 0.8 x 0.5 = 0.4 after both calls,
    // where a running product would have reached 0.2.
    EXPECT_DOUBLE_EQ(sounds->findChild<AudioSource*>("ambient01")->volume, 0.4);
}
