/*
 * Checks the base services under the game: the local log, application events, routines,
 * singletons, haptics, orientation and pictures. Much of this is static state, so a test sets what
 * it depends on, such as the log's gate, and where time matters it runs frames or seconds before
 * reading the outcome.
 */
#include "foundation/PlayerPrefKeys.h"
#include "foundation/core/AppLifecycleEvents.h"
#include "foundation/core/AtlasLoader.h"
#include "foundation/core/DeviceScreen.h"
#include "foundation/core/EmojiHandler.h"
#include "foundation/core/EventExtension.h"
#include "foundation/core/HapticFeedbackController.h"
#include "foundation/core/LogManager.h"
#include "foundation/core/PersistentSingleton.h"
#include "foundation/core/RoutineHelper.h"
#include "foundation/core/ScreenshotTool.h"
#include "foundation/tween/LerpHelper.h"
#include "platform/services/Haptics.h"
#include "platform/storage/Prefs.h"
#include "support/TestStage.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void OpenLog(LogManager::Gate gate)
{
    LogManager::readGate = [gate] { return gate; };
}

TEST(LocalLog, StoresOnlyTheLevelsThatSupportSwitchedOn)
{
    LogManager::Log("Start", 1);
    EXPECT_EQ(LogManager::GetLogs(), "");

    // A stored count of 1 means that the level 1 line was kept and the level 2 line was not. The
    // last case must store "Lobby" alone, because the pattern below is matched against the whole
    // log it leaves behind.
    const std::pair<LogManager::Gate, int> cases[] = {
        {{false, false, 0}, 0}, {{true, false, 2}, 0},  {{true, true, 1}, 1},
        {{true, true, 2}, 2},   {{false, false, 1}, 1},
    };
    for (const auto& [gate, stored] : cases) {
        OpenLog(gate);
        LogManager::DeleteLogs();
        LogManager::Log("Lobby", 1);
        LogManager::Log("Deal", 2);
        EXPECT_EQ(LogManager::GetLogs().count('\n'), stored);
    }
    const QRegularExpression entry(R"(^\d\d/\d\d \d\d:\d\d:\d\d: Lobby // GC\.GetTotalMemory = \d+MB\n$)");
    EXPECT_TRUE(entry.match(LogManager::GetLogs()).hasMatch());
}

TEST(LocalLog, DropsThreeLinesForEachEntryOnceItIsFull)
{
    OpenLog({true, true, 1});
    // From 11 lines on, three old ones go for the one added: 11 - 3 + 1 = 9 and 30 - 3 + 1 = 28.
    // With 10 lines the log still grows to 11.
    for (const auto& [before, after] : {std::pair{9, 10}, {10, 11}, {11, 9}, {30, 28}}) {
        Prefs::SetString("locallogs", QString("old\n").repeated(before));
        LogManager::Log("new", 1);
        EXPECT_EQ(LogManager::GetLogs().count('\n'), after);
    }
}

TEST(LocalLog, TakesTheEnginesWarningsButNotItsChatter)
{
    OpenLog({true, true, 1});
    NativeLogsTracker::Init();
    Log::Info("chatter");
    Log::Warning("low");
    EXPECT_EQ(LogManager::GetLogs().count('\n'), 1);
    EXPECT_TRUE(LogManager::GetLogs().contains(": Error Log (Warning) = low --- STACKTRACE = "));
}

TEST(ApplicationEvents, ReachListenersWithoutSetUp)
{
    // Static, because the listeners capture nothing and are not removed when the test body ends.
    static QStringList heard;
    AppLifecycleEvents::AddOnApplicationFocusListener([](bool focus) { heard << (focus ? "focus" : "blur"); });
    AppLifecycleEvents::AddOnApplicationPauseListener([](bool paused) { heard << (paused ? "pause" : "resume"); });
    AppLifecycleEvents::AddOnApplicationQuitListener([] { heard << "quit"; });
    Stage::SetMinimised(true);
    Stage::SetMinimised(false);
    Stage::Quit();
    // Minimising gives blur and pause, restoring gives resume and focus, and quitting gives blur
    // and quit with no pause.
    EXPECT_EQ(heard.join(' '), "blur pause resume focus blur quit");
}

TEST(ApplicationEvents, ASingleCallListenerThatRaisesItsEventRunsOnce)
{
    IntEvent event;
    int sum = 0;
    EventExtension::AddSingleCallListener(event, NO_OWNER, [&](int value) {
        sum += value;
        // Raised from inside the listener: were it still registered while it runs, this would call
        // it again without end.
        event.Invoke(10);
    });
    event.Invoke(1);
    event.Invoke(100);
    EXPECT_EQ(sum, 1);
}

TEST(RoutineHelper, StartsAndStopsRoutinesAndReplacesADestroyedHolder)
{
    // With the holder gone, the first global routine must be carried by a new one.
    Destroy(RoutineHelper::instance());
    RunFrames(1);
    int sum = 0;
    RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(1, [&] { sum += 1; }));
    RoutineHelper::StopGlobalRoutine(RoutineHelper::StartGlobalRoutine(LerpHelper::CallAfter(1, [&] { sum += 10; })));
    RunSeconds(1);
    EXPECT_EQ(sum, 1);
}

TEST(PersistentSingleton, TheFirstOutlivesItsSceneAndLaterOnesVanish)
{
    const QString scene = "import Felmarsh.Foundation\nItem { DontDestroyObject {} SingletonEventSystem {} }";
    Destroy(LoadQml(scene));
    // Turns null if the object goes with its scene, which the frame below gives time to happen.
    const QPointer first = DontDestroyObject::instance();
    RunFrames(1);
    const QQuickItem* second = LoadQml(scene);
    RunFrames(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->ActiveInHierarchy());
    EXPECT_EQ(DontDestroyObject::instance(), first);
    EXPECT_TRUE(SingletonEventSystem::instance());
    EXPECT_TRUE(second->childItems().isEmpty());
}

TEST(Haptics, PulseOnlyWhereSupportedAndWanted)
{
    // Static, since a local class cannot use the automatic variables of the function around it.
    static bool supported = false;
    static int pulses = 0;
    struct Motor : Haptics {
        bool IsSupported() const override { return supported; }
        void Pulse(HapticPulse) override { ++pulses; }
    };
    Haptics::Install(std::make_unique<Motor>());
    using Controller = HapticFeedbackController;

    Controller::Trigger(Controller::Success);
    supported = true;
    Controller::Trigger(Controller::None);
    Controller::TriggerFeedbackMultipleTimes(Controller::ImpactLight, 3, 1);
    // The unsupported trigger and None gave nothing; the first of three pulses came at once. The
    // second follows within a second, then the preference silences the third, which leaves 2.
    EXPECT_EQ(pulses, 1);
    RunSeconds(1);
    Prefs::SetInt(PlayerPrefKeys::HapticsDeactive, 1);
    RunSeconds(1);
    EXPECT_EQ(pulses, 2);
}

TEST(Emoji, AreRefusedWhereNoAndroidAnswers)
{
    EXPECT_TRUE(EmojiHandler::EmojisShowable());
    Device::kind = DeviceKind::IOS;
    EXPECT_FALSE(EmojiHandler::EmojisShowable());
}

TEST(DeviceOrientation, ReportsTheFirstFrameAndEachTurnButNotASquare)
{
    auto* orientation = Stage::AddPersistent<DeviceOrientation>();
    QStringList heard;
    orientation->OrientationChangedEvent.AddListener(NO_OWNER, [&](const QString& name) { heard << name; });
    // The first size reports landscape, 900x600 is still landscape, the square reports nothing,
    // and 600x800 reports portrait.
    for (const QSize size : {QSize(800, 600), {900, 600}, {600, 600}, {600, 800}}) {
        Stage::Window()->resize(size);
        RunFrames(2);
    }
    EXPECT_EQ(heard.join(' '), "landscape portrait");
}

TEST(Pictures, AScreenshotServesAsAnAtlasOfTheRunningQuality)
{
    LoadQml("Rectangle { x: 100; y: 50; width: 10; height: 10; color: 'red' }");
    const QTemporaryDir folder;
    AtlasLoader::folder = folder.path() + '/';
    // The 20 by 10 shot has the red square in its left half and background in its right. It is
    // saved under an HD name yet asked for as SD_cardsSD, so the loader must swap the quality at
    // both ends of the name.
    ASSERT_TRUE(ScreenshotTool::TakeScreenshot(100, 50, 20, 10).save(folder.filePath("HD_cardsHD.png")));

    static QImage atlas;
    const auto keep = [](const QImage& image) { atlas = image; };
    AtlasLoader::RequestAtlas("SD_cardsSD", keep);
    ASSERT_EQ(atlas.size(), QSize(20, 10));
    EXPECT_EQ(atlas.pixelColor(5, 5), Qt::red);
    EXPECT_EQ(atlas.pixelColor(15, 5), Qt::black);
    AtlasLoader::RequestAtlas("HD_none", keep);
    // A missing file still calls back, with a null image; otherwise the earlier atlas would remain
    // here.
    EXPECT_TRUE(atlas.isNull());
}

} // namespace
