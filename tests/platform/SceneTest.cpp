/*
 * Drives components, popups, coroutine routines and events frame by frame on a test stage and
 * compares a text log of what happened with an expected string. Probe's life cycle hooks, the
 * routines and the event listeners append words to one shared list, which TakeCalls joins with
 * spaces and empties, so a check covers just what was logged since the previous take. Tests load
 * inline QML or a temporary scene file, act on objects found by name and run frames where work is
 * deferred. Checks before and after a frame tell what happens inside a call from what waits for
 * the frame.
 */
#include "support/TestStage.h"

#include "platform/scene/Popup.h"
#include "platform/scene/Stage.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace {

QStringList calls;

// Emptying the list as it is read keeps earlier entries out of the next check, so tests also call
// this with the result unused, to drop the entries of their set-up.
QString TakeCalls()
{
    return std::exchange(calls, {}).join(' ');
}

} // namespace

// Each entry takes objectName as it stands when the hook runs, so a name set in QML must be in
// place before creation to show in the log.
class Probe : public Component {
    Q_OBJECT
    VIEW_STATE(QString, caption, "first")
    VIEW_STATE(int, count)

public:
    Q_INVOKABLE void Fail() { throw std::runtime_error("broken"); }

protected:
    void OnCreate() override { calls << objectName() + ".create"; }
    void OnEnable() override { calls << objectName() + ".enable"; }
    void OnStart() override { calls << objectName() + ".start"; }
    void OnDisable() override { calls << objectName() + ".disable"; }
    void OnDestroy() override { calls << objectName() + ".destroy"; }
};

class ProbePopup : public Popup {
    Q_OBJECT
    VIEW_ITEM(QQuickItem, body)

protected:
    // Closing itself makes the effect of a press countable: one press, one popup gone.
    void OnBackKey() override { SetActive(false); }
};

namespace {

class SceneTest : public testing::Test {
protected:
    SceneTest()
    {
        // The loaded QML imports these types from the Probes module, so they must be registered
        // before the first Load; the fixture's constructor runs ahead of each test body.
        qmlRegisterType<Probe>("Probes", 1, 0, "Probe");
        qmlRegisterType<ProbePopup>("Probes", 1, 0, "ProbePopup");
    }

    static QQuickItem* Load(const QString& source) { return LoadQml("import Probes\n" + source); }
};

TEST_F(SceneTest, CreatesAllBeforeAnyStartsAndAnInactiveOneAtItsFirstActivation)
{
    Load(R"(Probe { objectName: "a"; Probe { objectName: "b"; visible: false; Probe { objectName: "c" } }
                    Probe { objectName: "d" } })");
    RunFrames(1);
    // Create and enable run as a pair per object, parent before child, and both starts follow once
    // all active objects exist. Nothing is logged for b or for c, which is active itself but sits
    // under the inactive b.
    EXPECT_EQ(TakeCalls(), "a.create a.enable d.create d.enable a.start d.start");

    Component* inner = FindComponent("c");
    EXPECT_TRUE(inner->ActiveSelf());
    EXPECT_FALSE(inner->ActiveInHierarchy());

    FindComponent("b")->SetActive(true);
    // Activation creates and enables the whole subtree inside the call; the starts wait for the
    // next frame.
    EXPECT_EQ(TakeCalls(), "b.create b.enable c.create c.enable");
    RunFrames(1);
    EXPECT_EQ(TakeCalls(), "b.start c.start");

    // Setting the visible property directly drives the same hooks as SetActive. Create and start
    // are not repeated on the second activation.
    FindComponent("b")->setVisible(false);
    FindComponent("b")->setVisible(true);
    RunFrames(1);
    EXPECT_EQ(TakeCalls(), "b.disable c.disable b.enable c.enable");
}

TEST_F(SceneTest, ReloadsAtTheEndOfTheFrameAndKeepsPersistentObjects)
{
    QTemporaryFile view;
    ASSERT_TRUE(view.open());
    view.write(R"(import Probes; Probe { objectName: "a"; Probe { objectName: "hidden"; visible: false } })");
    view.close();
    // QPointer turns null if the object is deleted, so the last check can detect a lost persistent
    // object without touching freed memory.
    const QPointer persistent = Stage::AddPersistent<Component>();
    Stage::RegisterScene("one", QUrl::fromLocalFile(view.fileName()));
    Stage::LoadScene("one");
    RunFrames(1);
    TakeCalls();

    Stage::LoadScene("one");
    EXPECT_EQ(TakeCalls(), "");
    RunFrames(1);
    // The old scene is torn down before the new one is created, and the new one also starts within
    // this frame. The object named hidden was never activated, so it logs no destroy either.
    EXPECT_EQ(TakeCalls(), "a.disable a.destroy a.create a.enable a.start");
    EXPECT_TRUE(persistent && persistent->ActiveInHierarchy());
}

TEST_F(SceneTest, DelegatesAndLazyContentJoinTheLifeCycle)
{
    auto* root = qobject_cast<Probe*>(Load(R"(Probe { id: root; objectName: "a"
        Repeater { model: root.count; Probe { objectName: "row" } }
        Lazy { objectName: "lazy"; visible: false; Probe { objectName: root.caption } } })"));
    RunFrames(1);
    TakeCalls();

    root->count = 1;
    RunFrames(1);
    EXPECT_EQ(TakeCalls(), "row.create row.enable row.start");
    root->count = 0;
    // The removed delegate gets two frames to be disabled, destroyed and no longer found by name.
    RunFrames(2);
    EXPECT_EQ(FindComponent("row"), nullptr);
    EXPECT_EQ(TakeCalls(), "row.disable row.destroy");

    FindComponent("lazy")->SetActive(true);
    // The content's name is bound to caption, whose default is "first", so this shows that the
    // binding is resolved before creation and that the content appears inside the SetActive call.
    EXPECT_EQ(TakeCalls(), "first.create first.enable");
}

TEST_F(SceneTest, QmlTimersAndAnimationsFollowTheGameClock)
{
    const QQuickItem* item = Load(R"(Item { id: root; Timer { interval: 3000; running: true; onTriggered: root.y = 1 }
        NumberAnimation on x { from: 0; to: 100; duration: 1000 } })");
    RunSeconds(0.5);
    // Half of the 1000 ms animation gives x = 50; the tolerance of 4 absorbs a couple of frames,
    // at about 1.7 units each.
    EXPECT_NEAR(item->x(), 50, 4);

    GameLoop::timeScale = 0;
    RunSeconds(5);
    EXPECT_NEAR(item->x(), 50, 4);

    GameLoop::timeScale = 1;
    // The five paused seconds must not count: 0.5 + 2.4 = 2.9 s is still short of the 3 s timer,
    // and another 0.2 s passes it.
    RunSeconds(2.4);
    EXPECT_EQ(item->y(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(item->y(), 1);
}

TEST_F(SceneTest, AnExceptionFromAButtonIsLoggedAndTheScriptGoesOn)
{
    const LogRecord exceptions(LogType::Exception);
    QQuickItem* root = Load("Probe { id: root; function press() { root.Fail(); root.x = 7 } }");
    QMetaObject::invokeMethod(root, "press");
    EXPECT_EQ(exceptions.lines, QStringList{"broken"});
    // The assignment after the throwing call still took effect, so the C++ exception did not
    // unwind through the script.
    EXPECT_EQ(root->x(), 7);
}

TEST_F(SceneTest, OneBackPressClosesTheFrontPopupOnly)
{
    Load(R"(Item { ProbePopup { objectName: "a"; body: Item {} } ProbePopup { objectName: "b"; body: Item {} } })");
    Popup::OnBackKeyInScene.AddListener([] { calls << "scene"; });
    // Opened in the reverse of their declaration order, so a being closed first shows that the
    // latest opened popup is in front. The third press finds no popup open and reaches the scene's
    // listener.
    FindComponent("b")->SetActive(true);
    FindComponent("a")->SetActive(true);

    Popup::PressBackKey();
    EXPECT_EQ(Popup::Front(), FindComponent("b"));
    Popup::PressBackKey();
    EXPECT_EQ(TakeCalls(), "");
    Popup::PressBackKey();
    EXPECT_EQ(TakeCalls(), "scene");
}

TEST_F(SceneTest, APanelHidesWhatLiesBeneathItInItsPopupUntilItCloses)
{
    QQuickItem* root = Load(R"(Item { ProbePopup { objectName: "popup"; body: frame; panels: [info, inner]
        Item { id: frame; objectName: "frame"; opacity: 0.5 }
        Item { id: info; objectName: "info"; visible: false }
        Item { objectName: "holder"; Item { id: inner; objectName: "inner"; visible: false } }
        Item { objectName: "above" } } })");
    auto* popup = qobject_cast<Popup*>(FindComponent("popup"));
    const auto opacities = [&] {
        QStringList shown;
        for (const char* name : {"frame", "info", "holder", "above"})
            shown << QString::number(root->findChild<QQuickItem*>(name)->opacity());
        return shown.join(' ');
    };
    const auto show = [&](const char* name, bool shown) { root->findChild<QQuickItem*>(name)->setVisible(shown); };
    popup->SetActive(true);

    show("info", true);
    // The frame beneath info drops from 0.5 to 0, while the later siblings holder and above keep
    // their opacity.
    EXPECT_EQ(opacities(), "0 1 1 1");
    // The front one of two, here inside a child of the popup, hides the other too.
    show("inner", true);
    // The holder stays at 1 because hiding it would hide the panel inside it too.
    EXPECT_EQ(opacities(), "0 0 1 1");
    show("inner", false);
    EXPECT_EQ(opacities(), "0 1 1 1");

    // Closing the popup shows its view whole again, and opening it with a panel up hides the rest again.
    popup->SetActive(false);
    // The frame returns to its own 0.5 rather than to 1, so the original opacity has to be
    // remembered while it is hidden.
    EXPECT_EQ(opacities(), "0.5 1 1 1");
    popup->SetActive(true);
    EXPECT_EQ(opacities(), "0 1 1 1");
    show("info", false);
    EXPECT_EQ(opacities(), "0.5 1 1 1");
}

TEST_F(SceneTest, ReparentingKeepsThePlaceOnScreenAndTheComponentRunning)
{
    Load(R"(Item { Item { x: 100; y: 40; Probe { objectName: "a"; x: 5; width: 10; height: 10 } }
                   GameObject { objectName: "other"; x: 700; y: 300 } })");
    // Drops the create and enable entries of the load, so the empty log below means that the move
    // caused no disable or enable.
    TakeCalls();
    Component* moved = FindComponent("a");
    Stage::ReparentInPlace(moved, FindComponent("other"));
    EXPECT_EQ(moved->parentItem(), FindComponent("other"));
    // The old place is 100 + 5 and 40 + 0. Under the new parent at 700, 300 the local position
    // therefore has to become -595, -260.
    EXPECT_EQ(moved->mapToScene({}), QPointF(105, 40));
    EXPECT_EQ(TakeCalls(), "");
}

// One of the scene's popups lifted in front of a persistent one hides it, takes the back key and brings along what
// opens over it, and goes back to its scene as it closes; if the scene goes first, it ends with it as the rest does.
TEST_F(SceneTest, APopupLiftedInFrontOfThePersistentOnesGoesBackOrEndsWithItsScene)
{
    QTemporaryFile view;
    ASSERT_TRUE(view.open());
    view.write(R"(import QtQuick; import Probes; Item { ProbePopup { objectName: "lifted"; body: Item {}
                                                     Probe { objectName: "inside" } }
                                        ProbePopup { objectName: "over"; body: Item {} } })");
    view.close();
    auto* persistent = qobject_cast<Popup*>(Load(R"(ProbePopup { objectName: "persistent"; body: Item {} })"));
    Stage::RegisterScene("lifting", QUrl::fromLocalFile(view.fileName()));
    Stage::LoadScene("lifting");
    RunFrames(1);
    const auto popup = [](const char* name) { return qobject_cast<Popup*>(FindComponent(name)); };
    persistent->SetActive(true);
    popup("lifted")->SetActive(true);
    // The scene's popup was opened later, yet the persistent one is in front: without a lift,
    // persistence outranks opening order.
    ASSERT_EQ(Popup::Front(), persistent);
    TakeCalls();

    popup("lifted")->LiftToFront();
    EXPECT_EQ(Popup::Front(), popup("lifted"));
    EXPECT_TRUE(persistent->covered());
    // Its dimmer takes over at once the darkness that the one that it hides left.
    EXPECT_TRUE(popup("lifted")->coversShown());
    popup("over")->SetActive(true);
    EXPECT_EQ(Popup::Front(), popup("over"));
    Popup::PressBackKey();
    EXPECT_EQ(popup("over")->parentItem(), Stage::Scene());
    Popup::PressBackKey();
    EXPECT_EQ(popup("lifted")->parentItem(), Stage::Scene());
    EXPECT_EQ(Popup::Front(), persistent);
    EXPECT_FALSE(persistent->covered());
    // One disable, from the closing itself: neither lifting nor returning to the scene interrupts
    // the components inside.
    EXPECT_EQ(TakeCalls(), "inside.disable");

    popup("lifted")->SetActive(true);
    popup("lifted")->LiftToFront();
    popup("over")->SetActive(true);
    RunFrames(1);
    TakeCalls();
    Stage::LoadScene("lifting");
    RunFrames(1);
    EXPECT_EQ(TakeCalls(), "inside.disable inside.destroy");
    EXPECT_EQ(Popup::Front(), persistent);
    EXPECT_FALSE(persistent->covered());
}

TEST_F(SceneTest, AViewThatOmitsAnItemFailsToLoad)
{
    EXPECT_THROW(Load("Item { ProbePopup {} }"), std::runtime_error);
}

// The wait and the text are taken by value because the coroutine outlives the call that passes
// them; references to temporaries would dangle after the first suspension.
Routine Mark(Wait wait, QString mark)
{
    co_await wait;
    calls << mark;
}

Routine Chain()
{
    calls << "begin";
    co_await Mark(Seconds(0.5), "inner");
    calls << "end";
}

// Deactivates its own owner in mid-step, to separate the rest of the running step from the
// resumption after the next await.
Routine DeactivateOwner(Component* owner)
{
    owner->SetActive(false);
    calls << "ran on";
    co_await NextFrame();
    calls << "resumed";
}

Routine Throw()
{
    co_await NextFrame();
    throw std::runtime_error("step");
}

Routine AwaitThrow()
{
    co_await Throw();
    calls << "resumed";
}

Routine Join(RoutineHandle other)
{
    co_await other;
    calls << "joined";
}

// Keeps a reference to the caller's flag across suspensions, so the flag must outlive the routine.
Routine AwaitCondition(const bool& flag)
{
    co_await Until([&] { return flag; });
    calls << "condition";
}

TEST(RoutineTest, RunsItsFirstStepAtOnceAndWaitsWholeFrames)
{
    auto* owner = Stage::AddPersistent<Component>();
    owner->StartRoutine(Join(owner->StartRoutine(Chain())));
    EXPECT_EQ(TakeCalls(), "begin");
    // Half a second takes 30 frames here, at 60 frames a second, so nothing may resume after 29.
    // On the 30th the inner routine, its awaiter and the joined routine all finish in the same
    // frame.
    RunFrames(29);
    EXPECT_EQ(TakeCalls(), "");
    RunFrames(1);
    EXPECT_EQ(TakeCalls(), "inner end joined");

    bool flag = false;
    owner->StartRoutine(AwaitCondition(flag));
    RunFrames(3);
    flag = true;
    EXPECT_EQ(TakeCalls(), "");
    RunFrames(1);
    EXPECT_EQ(TakeCalls(), "condition");

    GameLoop::timeScale = 0;
    owner->StartRoutine(Mark(EndOfFrame(), "end"));
    owner->StartRoutine(Mark(Seconds(0), "zero"));
    owner->StartRoutine(Mark(Seconds(0.001), "scaled"));
    owner->StartRoutine(Mark(RealSeconds(0.1), "real"));
    RunFrames(6);
    // With game time stopped, a zero wait still ends, ahead of the end of the frame although it
    // was started later. The real wait needs 0.1 s, which is six frames, and the scaled one never
    // ends.
    EXPECT_EQ(TakeCalls(), "zero end real");
}

TEST(RoutineTest, EndsWhenStoppedOrItsOwnerGoes)
{
    auto* owner = Stage::AddPersistent<Component>();
    owner->StartRoutine(Mark(NextFrame(), "stopped")).Stop();
    owner->StartRoutine(Mark(NextFrame(), "deactivated"));
    owner->StartRoutine(DeactivateOwner(owner));
    // The owner is inactive by now, so the routine is refused before its first step; otherwise
    // "begin" would show in the final log.
    EXPECT_FALSE(owner->StartRoutine(Chain()).IsRunning());
    // Reactivating does not revive the routines that the deactivation ended.
    owner->SetActive(true);
    owner->StartRoutine(Mark(Frames(2), "destroyed"));
    Destroy(owner);
    RunFrames(3);
    EXPECT_EQ(TakeCalls(), "ran on");
}

TEST(RoutineTest, AnExceptionEndsTheChainAndIsLogged)
{
    const LogRecord exceptions(LogType::Exception);
    const RoutineHandle handle = Stage::AddPersistent<Component>()->StartRoutine(AwaitThrow());
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    // The exception passes through two routines but is logged once, and the awaiting one does not
    // go on to log "resumed".
    EXPECT_EQ(exceptions.lines, QStringList{"step"});
    EXPECT_EQ(TakeCalls(), "");
}

struct Hearer : QObject {
    void Hear(int value) { calls << QString::number(value); }
};

TEST(EventTest, RaisesOverASnapshotAndForgetsTheDead)
{
    Event<int> event;
    Hearer kept;
    auto mortal = std::make_unique<Hearer>();
    // Runs first and changes the event while it is being raised. The nested Invoke(2) no longer
    // includes this one-time listener, or it would recurse, and skips the deleted one; it logs
    // "last2", then "2" once although Hear was added twice. After the throw the outer raise
    // continues with "last1" and leaves Hear out, as it was added after the raise began.
    event.AddOnce(&kept, [&] {
        mortal.reset();
        event.AddListener(&kept, &Hearer::Hear);
        event.AddListener(&kept, &Hearer::Hear);
        event.Invoke(2);
        throw std::runtime_error("listener");
    });
    event.AddListener(mortal.get(), &Hearer::Hear);
    event.AddListener([](int value) { calls << QString("last%1").arg(value); });

    event.Invoke(1);
    EXPECT_EQ(TakeCalls(), "last2 2 last1");
    // One removal is enough, since the second add made no second entry.
    event.RemoveListener(&kept, &Hearer::Hear);
    event.Invoke(3);
    EXPECT_EQ(TakeCalls(), "last3");
}

TEST(EventTest, AListenerHearsWhileItsOwnerIsInactiveAndNotOnceItIsDestroyed)
{
    Event<int> event;
    auto* owner = Stage::AddPersistent<Component>();
    event.AddListener(owner, [](int value) { calls << QString("heard%1").arg(value); });
    event.AddOnce(owner, [](int value) { calls << QString("once%1").arg(value); });
    owner->SetActive(false);
    event.Invoke(1);
    EXPECT_EQ(TakeCalls(), "heard1 once1");

    event.AddOnce(owner, [](int value) { calls << QString("once%1").arg(value); });
    Destroy(owner);
    // Destroy takes effect with the frame, so until then the owner's listeners are still called.
    event.Invoke(2);
    EXPECT_EQ(TakeCalls(), "heard2 once2");
    event.AddOnce(owner, [](int value) { calls << QString("once%1").arg(value); });
    RunFrames(1);
    event.Invoke(3);
    EXPECT_EQ(TakeCalls(), "");
    // Both the lasting listener and the one-time one that never fired are gone with their owner.
    EXPECT_FALSE(event.HasListeners());
}

} // namespace

#include "SceneTest.moc"
