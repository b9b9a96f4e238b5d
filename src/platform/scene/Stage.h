#pragma once

#include "platform/core/Event.h"

#include <QSize>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// The window, the open scene, and above it the objects that outlive scenes. There is one stage at a time.
//
// Scenes are laid out in units of a 1920×1080 screen. The stage scales that to fit the window and grows along the
// other axis to the window's shape, so that nothing is clipped or stretched.
class Stage : public QObject {
public:
    static constexpr QSizeF LAYOUT_SIZE{1920, 1080};

    explicit Stage(QSize windowSize);
    ~Stage() override;

    static QQuickWindow* Window();
    static QQmlEngine* Engine();
    // In the window's pixels.
    static QSize ScreenSize();
    // Device pixels for each layout unit.
    static qreal PixelScale();

    static void RegisterScene(const QString& name, const QUrl& view);
    // Replaces the open scene at the end of the frame; the open scene's own name reloads it.
    static void LoadScene(const QString& name);
    static QString SceneName();
    static QQuickItem* Scene();
    // Raised with the new scene's name, after its components are created and before they start.
    static inline Event<QString> OnSceneChanged;

    // The parent of what outlives scenes. It fills the stage and draws above the scene.
    static QQuickItem* PersistentLayer();
    // Adds a component made in C++ to the persistent layer, and activates it.
    template <class T>
    static T* AddPersistent()
    {
        auto* component = new T;
        Adopt(component, PersistentLayer());
        return component;
    }

    // Builds a view under `parent`, which owns it, and activates it. Throws if it does not load.
    static QQuickItem* Instantiate(QQmlComponent& view, QQuickItem* parent, const QVariantMap& properties = {});
    static QQuickItem* Instantiate(const QUrl& view, QQuickItem* parent, const QVariantMap& properties = {});
    // Where a view is: View("Shop", "UIPackPopupView").
    static QUrl View(const QString& module, const QString& name);

    // Gives an item made in C++ to `parent`, and activates it.
    static void Adopt(QQuickItem* item, QQuickItem* parent);
    // Moves an item to another parent without moving it on the screen.
    static void ReparentInPlace(QQuickItem* item, QQuickItem* parent);

    // "Focus" and "pause" both mean minimised or restored, and come together: to the active components, then here.
    // Focus alone is gained at launch and lost at quit. Another window coming to the front is neither.
    static inline Event<bool> OnFocus;
    static inline Event<bool> OnPause;
    static inline Event<> OnQuit;
    static void Launch();
    static void SetMinimised(bool minimised);
    static bool IsMinimised();
    // Full screen and back to the window as it was, maximised or not; F11 and Alt+Enter do it too. The layout is the
    // one that the screen's shape gets.
    static void SetFullScreen(bool fullScreen);
    static bool IsFullScreen();
    static void Quit();

    // For the game loop.
    static void LoadPendingScene();

private:
    struct Parts;

    bool eventFilter(QObject* watched, QEvent* event) override;

    static std::unique_ptr<Parts> parts;
};
