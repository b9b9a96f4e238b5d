#include "app/WindowPlacement.h"

#include "platform/storage/Profile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// A strip of the window's top, and how much of it must be on a screen for the player to take hold of the window.
constexpr int TOP_STRIP_HEIGHT = 40;
constexpr int LEAST_WIDTH_TO_HOLD = 120;
// Longer than a window manager takes over the steps of one change, short beside a player's moves.
constexpr int SETTLING_MS = 400;

QList<QRect> Screens()
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

bool IsNormal(const QWindow& window)
{
    return !(window.windowStates() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

} // namespace

WindowPlacement::WindowPlacement(QWindow& window, const GameOptions& options)
    : QObject(&window), window(window), file(Profile::Path("window.ini"), QSettings::IniFormat),
      remembers(!options.size), maximised(remembers && file.value("maximised").toBool())
{
    const QRect kept = file.value("geometry").toRect();
    QRect geometry(kept.topLeft(), options.size ? *options.size : kept.isValid() ? kept.size() : USUAL_SIZE);
    const std::optional<QRect> screen = kept.isValid() ? ScreenHolding(geometry, Screens()) : std::nullopt;
    // A size kept on a larger screen, as a laptop's is after a large monitor, would open partly out of reach, and
    // one larger than any screen is more than can be drawn.
    if (kept.isValid() && remembers) {
        geometry = Fitted(geometry, screen.value_or(QGuiApplication::primaryScreen()->availableGeometry()));
        toFitWithItsFrame = true;
    }
    window.resize(geometry.size());
    if (screen) {
        window.setPosition(geometry.topLeft());
        normalGeometry = geometry;
    }

    if (maximised)
        shownStates |= Qt::WindowMaximized;
    if (options.fullScreen || (remembers && file.value("fullScreen").toBool()))
        shownStates |= Qt::WindowFullScreen;
    settling.setSingleShot(true);
    settling.setInterval(SETTLING_MS);
    connect(&settling, &QTimer::timeout, this, &WindowPlacement::Settle);
    window.installEventFilter(this);
    connect(&window, &QWindow::windowStateChanged, &settling, qOverload<>(&QTimer::start));
}

void WindowPlacement::Show()
{
    // QWindow::show() would make it normal again.
    window.setWindowStates(shownStates);
    window.setVisible(true);
}

std::optional<QRect> WindowPlacement::ScreenHolding(const QRect& frame, const QList<QRect>& screens)
{
    const QRect top(frame.topLeft(), QSize(frame.width(), TOP_STRIP_HEIGHT));
    const auto holding = std::ranges::find_if(screens, [&](const QRect& screen) {
        return screen.intersected(top).width() >= std::min(LEAST_WIDTH_TO_HOLD, frame.width());
    });
    if (holding == screens.end())
        return std::nullopt;
    return *holding;
}

QRect WindowPlacement::Fitted(const QRect& frame, const QRect& area)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(area.size()));
    fitted.moveLeft(std::clamp(fitted.left(), area.left(), area.left() + area.width() - fitted.width()));
    fitted.moveTop(std::clamp(fitted.top(), area.top(), area.top() + area.height() - fitted.height()));
    return fitted;
}

void WindowPlacement::FitWithItsFrame()
{
    toFitWithItsFrame = false;
    const QRect frame = window.frameGeometry();
    const QRect fitted = Fitted(frame, window.screen()->availableGeometry());
    if (fitted != frame)
        window.setGeometry(fitted.marginsRemoved(window.frameMargins()));
}

bool WindowPlacement::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
        settling.start();
        break;
    case QEvent::Close:
        // A closed window is hidden and can no longer be asked how it is, so a change that has not settled yet is
        // kept as it stands.
        if (settling.isActive())
            Store();
        break;
    default:
        break;
    }
    return false;
}

void WindowPlacement::Settle()
{
    if (toFitWithItsFrame && window.isVisible() && IsNormal(window))
        FitWithItsFrame();
    Store();
}

void WindowPlacement::Store()
{
    const Qt::WindowStates states = window.windowStates();
    // Minimised is a moment, not a way to be left in.
    if (!remembers || states.testFlag(Qt::WindowMinimized))
        return;
    // The system does not always tell of a change that the game itself asked for, so the window is asked.
    if (window.isVisible() && !states.testFlag(Qt::WindowFullScreen)) {
        maximised = states.testFlag(Qt::WindowMaximized);
        // A player may drag the window larger than its screen; the next run would only fit it again.
        if (!maximised)
            normalGeometry = QRect(window.position(), window.size().boundedTo(window.screen()->availableSize()));
    }
    if (normalGeometry)
        file.setValue("geometry", *normalGeometry);
    file.setValue("maximised", maximised);
    file.setValue("fullScreen", states.testFlag(Qt::WindowFullScreen));
}
