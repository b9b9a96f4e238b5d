/*
 * Owns the window, the QML engine and the item tree, and replaces one scene with the next.
 * `LoadScene` only notes a name; `LoadPendingScene` later tears down the old scene, then builds,
 * lays out, activates and starts the new one. Window events arrive through `eventFilter`, which
 * refits the layers, reports minimising and handles the full-screen and back keys. The static
 * methods share `parts`, which exists only as long as a `Stage` does.
 */
#include "platform/scene/Stage.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/Popup.h"
#include "platform/scene/QuickInternals.h"

#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>

#include <stdexcept>

#ifdef __GLIBC__
#include <malloc.h>
#endif

struct Stage::Parts {
    // The smaller ratio sets the scale, and the layers take the window's size divided by it. A
    // 2560×1080 window gives min(1.33, 1) = 1 and a layout of 2560×1080; 1280×1024 gives 0.667 and
    // 1920×1536. The floor of one pixel keeps the scale above zero for the division.
    void FitToWindow()
    {
        const QSizeF pixels = window.size().expandedTo({1, 1});
        const qreal scale = std::min(pixels.width() / LAYOUT_SIZE.width(), pixels.height() / LAYOUT_SIZE.height());
        root->setScale(scale);
        for (QQuickItem* item : {root, sceneLayer, persistentLayer, scene.data()}) {
            if (item)
                item->setSize(pixels / scale);
        }
    }

    // Map entries do not move, so the reference stays valid while other views are added. A view
    // that failed to compile is kept as well and fails again.
    QQmlComponent& Compiled(const QUrl& view) { return views.try_emplace(view, &engine, view).first->second; }

    // Declared first so that it is destroyed last, after the components and the window's items
    // that depend on it.
    QQmlEngine engine;
    // Kept, so that a scene's QML is compiled once.
    std::map<QUrl, QQmlComponent> views;
    QQuickWindow window;
    QQuickItem* root = new QQuickItem(window.contentItem());
    QQuickItem* sceneLayer = new QQuickItem(root);
    QQuickItem* persistentLayer = new QQuickItem(root);
    QPointer<QQuickItem> scene;
    QHash<QString, QUrl> sceneViews;
    QString sceneName;
    QString pendingScene;
    // When what the last scene freed is handed back to the system: once the new one is under way, not while it loads.
    qint64 trimFrame = -1;
    bool minimised = false;
};

std::unique_ptr<Stage::Parts> Stage::parts;

namespace {

// Half a second of game time.
constexpr qint64 TRIM_DELAY_FRAMES = 30;

void DeliverFocus(bool hasFocus)
{
    LifeCycle::DeliverFocus(hasFocus);
    Stage::OnFocus.Invoke(hasFocus);
}

void DeliverPause(bool paused)
{
    LifeCycle::DeliverPause(paused);
    Stage::OnPause.Invoke(paused);
}

QQuickItem* Build(QQmlComponent& view, QQuickItem* parent, const QVariantMap& properties)
{
    // A component declared inside a QML document is created in that document's context, where its
    // ids resolve. One loaded by URL has none and gets the root context.
    QQmlContext* context = view.creationContext() ? view.creationContext() : Stage::Engine()->rootContext();
    QObject* object = view.isReady() ? view.beginCreate(context) : nullptr;
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(object));
    if (item) {
        // Properties and parents are set before `completeCreate`, so bindings and completion
        // handlers already see them. Until the release below, a throw destroys the unfinished
        // item.
        view.setInitialProperties(item.get(), properties);
        item->setParent(parent);
        item->setParentItem(parent);
        view.completeCreate();
    }
    if (!item || view.isError())
        throw std::runtime_error("Cannot load a view: " + view.errorString().toStdString());
    return item.release();
}

// F11, as most desktop programs have it, and Alt+Enter, as games have it.
bool IsFullScreenKey(const QKeyEvent& key)
{
    // The Enter key of the number pad carries the keypad modifier, which would otherwise spoil the
    // exact comparison.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_F11 && modifiers == Qt::NoModifier) ||
           ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && modifiers == Qt::AltModifier);
}

} // namespace

Stage::Stage(QSize windowSize)
{
    parts = std::make_unique<Parts>();
    parts->engine.addImportPath("qrc:/");
    // Items scale about their centre by default, which would push the scaled root away from the
    // window's corner.
    parts->root->setTransformOrigin(QQuickItem::TopLeft);
    parts->window.setColor(Qt::black);
    parts->window.resize(windowSize);
    parts->window.contentItem()->setSize(windowSize);
    parts->window.installEventFilter(this);
    parts->FitToWindow();
}

Stage::~Stage()
{
    // Teardown comes while `parts` is still whole, so components can still call the stage as they
    // go.
    if (parts->scene)
        LifeCycle::TearDown(parts->scene);
    LifeCycle::TearDown(parts->persistentLayer);
    parts->window.removeEventFilter(this);
    parts.reset();
}

QQuickWindow* Stage::Window()
{
    return &parts->window;
}

QQmlEngine* Stage::Engine()
{
    return &parts->engine;
}

QSize Stage::ScreenSize()
{
    return parts->window.size();
}

qreal Stage::PixelScale()
{
    return parts->root->scale() * parts->window.effectiveDevicePixelRatio();
}

void Stage::RegisterScene(const QString& name, const QUrl& view)
{
    parts->sceneViews.insert(name, view);
}

void Stage::LoadScene(const QString& name)
{
    if (!parts->sceneViews.contains(name))
        throw std::invalid_argument("There is no scene " + name.toStdString());
    // A later call before the load replaces this name, so only the last one asked for is opened.
    parts->pendingScene = name;
}

QString Stage::SceneName()
{
    return parts->sceneName;
}

QQuickItem* Stage::Scene()
{
    return parts->scene;
}

QQuickItem* Stage::PersistentLayer()
{
    return parts->persistentLayer;
}

QQuickItem* Stage::Instantiate(QQmlComponent& view, QQuickItem* parent, const QVariantMap& properties)
{
    QQuickItem* item = Build(view, parent, properties);
    LifeCycle::Activate(item);
    return item;
}

QQuickItem* Stage::Instantiate(const QUrl& view, QQuickItem* parent, const QVariantMap& properties)
{
    return Instantiate(parts->Compiled(view), parent, properties);
}

QUrl Stage::View(const QString& module, const QString& name)
{
    return QString("qrc:/Felmarsh/%1/%2.qml").arg(module, name);
}

void Stage::Adopt(QQuickItem* item, QQuickItem* parent)
{
    item->setParent(parent);
    item->setParentItem(parent);
    LifeCycle::Activate(item);
}

void Stage::ReparentInPlace(QQuickItem* item, QQuickItem* parent)
{
    // The centre is used because it stays put under the item's default scaling and rotation. Say
    // it maps to (260, 60) in the new parent, and after the move, at an unchanged position of (10,
    // 10), to (60, 60): the item is shifted by (200, 0) to (210, 10).
    const QPointF centre = item->boundingRect().center();
    const QPointF place = item->mapToItem(parent, centre);
    {
        const LifeCycle::Hold hold;
        item->setParentItem(parent);
    }
    item->setPosition(item->position() + place - item->mapToItem(parent, centre));
    LifeCycle::Refresh(item);
}

void Stage::Launch()
{
    LoadPendingScene();
    DeliverFocus(true);
}

void Stage::SetMinimised(bool minimised)
{
    // State changes such as entering full screen also lead here, so an unchanged value must not
    // deliver anything.
    if (std::exchange(parts->minimised, minimised) == minimised)
        return;
    if (minimised) {
        DeliverFocus(false);
        DeliverPause(true);
    } else {
        DeliverPause(false);
        DeliverFocus(true);
    }
    // No frame follows while minimised, and the system may end the game there.
    GameLoop::OnFrameEnded.Invoke();
}

void Stage::SetFullScreen(bool fullScreen)
{
    QQuickWindow& window = parts->window;
    if (fullScreen == IsFullScreen())
        return;
    // Only the full-screen flag changes. A maximised window keeps its maximised flag throughout
    // and returns to that state.
    if (fullScreen)
        window.setWindowStates(window.windowStates() | Qt::WindowFullScreen);
    else
        window.setWindowStates(window.windowStates() & ~Qt::WindowFullScreen);
}

bool Stage::IsFullScreen()
{
    return parts->window.windowStates().testFlag(Qt::WindowFullScreen);
}

bool Stage::IsMinimised()
{
    return parts->minimised;
}

void Stage::Quit()
{
    // A minimised game has already been told that it lost the focus.
    if (!parts->minimised)
        DeliverFocus(false);
    OnQuit.Invoke();
    GameLoop::OnFrameEnded.Invoke();
}

void Stage::LoadPendingScene()
{
    if (!parts)
        return;
#ifdef __GLIBC__
    // Without this each visit to a table would leave the game a little larger.
    if (GameLoop::FrameCount() == parts->trimFrame)
        malloc_trim(0);
#endif
    if (parts->pendingScene.isEmpty())
        return;
    parts->trimFrame = GameLoop::FrameCount() + TRIM_DELAY_FRAMES;
    // Cleared before anything else runs, so a `LoadScene` made during the teardown or the load is
    // kept for the next call.
    const QString name = std::exchange(parts->pendingScene, {});
    if (parts->scene)
        LifeCycle::TearDown(parts->scene);
    parts->sceneName = name;
    Guarded([&] {
        const QSizeF size = parts->sceneLayer->size();
        // The size is passed in because `FitToWindow` cannot reach the scene until `Build` has
        // returned it.
        parts->scene = Build(parts->Compiled(parts->sceneViews[name]), parts->sceneLayer,
                             {{"width", size.width()}, {"height", size.height()}});
        RunLayouts(Window());
        LifeCycle::Activate(parts->scene);
        OnSceneChanged.Invoke(name);
        // Started before it is first drawn, so that no frame shows it half set up.
        LifeCycle::RunStarts();
    });
}

bool Stage::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        parts->FitToWindow();
    } else if (event->type() == QEvent::WindowStateChange) {
        SetMinimised(parts->window.windowStates().testFlag(Qt::WindowMinimized));
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (IsFullScreenKey(*key)) {
            // Repeats of a held key are swallowed without acting, so that holding it does not flip
            // the window back and forth.
            if (!key->isAutoRepeat())
                SetFullScreen(!IsFullScreen());
            return true;
        }
        if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
            if (!key->isAutoRepeat())
                Popup::PressBackKey();
            return true;
        }
    }
    return false;
}
