#include "app/WindowPlacement.h"

#include "platform/storage/Profile.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

namespace {

// A strip of the window's top, and how much of it must be on a screen for the player to take hold of the window.
constexpr int TOP_STRIP_HEIGHT = 40;
constexpr int LEAST_WIDTH_TO_HOLD = 120;

QList<QRect> Screens()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

} // namespace

WindowPlacement::WindowPlacement(QQuickWindow& window, const GameOptions& options)
    : QObject(&window), window(window), file(Profile::Path("window.ini"), QSettings::IniFormat),
      remembers(!options.size)
{
    const QRect left = file.value("geometry").toRect();
    const QSize size = options.size ? *options.size : left.isValid() ? left.size() : USUAL_SIZE;
    window.resize(size);
    if (left.isValid() && IsOnAScreen(QRect(left.topLeft(), size), Screens()))
        window.setPosition(left.topLeft());
    normalGeometry = window.geometry();

    if (!options.size && file.value("maximised").toBool())
        shownStates |= Qt::WindowMaximized;
    if (options.fullScreen || (!options.size && file.value("fullScreen").toBool()))
        shownStates |= Qt::WindowFullScreen;
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, this, &WindowPlacement::Store);
}

void WindowPlacement::Show()
{
    // QWindow::show() would make it normal again.
    window.setWindowStates(shownStates);
    window.setVisible(true);
}

bool WindowPlacement::IsOnAScreen(const QRect& geometry, const QList<QRect>& screens)
{
    const QRect top(geometry.topLeft(), QSize(geometry.width(), TOP_STRIP_HEIGHT));
    return std::ranges::any_of(screens, [&](const QRect& screen) {
        return screen.intersected(top).width() >= std::min(LEAST_WIDTH_TO_HOLD, geometry.width());
    });
}

bool WindowPlacement::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        Store();
        break;
    default:
        break;
    }
    return false;
}

void WindowPlacement::Store()
{
    // Minimised is a moment, not a way to be left in.
    if (!remembers || window.windowStates().testFlag(Qt::WindowMinimized))
        return;
    // The system does not always tell of a change that the game itself asked for, so the window is asked.
    if (!(window.windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)) && window.isVisible())
        normalGeometry = window.geometry();
    file.setValue("geometry", normalGeometry);
    file.setValue("maximised", window.windowStates().testFlag(Qt::WindowMaximized));
    file.setValue("fullScreen", window.windowStates().testFlag(Qt::WindowFullScreen));
}
