/*
 * Drives the window from a journey: sends it keys, places, maximises and restores it, and checks
 * its state and geometry. The commands that change the window run one frame and return without
 * checking that the change took effect; `window` waits for that. Both `place` and `window` read a
 * geometry through the same helper.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/scene/Stage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickWindow>
#include <QRegularExpression>

// The window as the desktop has it: keys by name, its place and size, maximised and full screen.
namespace {

QString StateOf(const QQuickWindow* window)
{
    // Full screen is tested first because a window can carry both flags at once.
    const Qt::WindowStates states = window->windowStates();
    if (states.testFlag(Qt::WindowFullScreen))
        return "full-screen";
    if (states.testFlag(Qt::WindowMaximized))
        return "maximised";
    return "normal";
}

// Reads three words starting at `from`: `100 50 1280x720` gives x 100, y 50, width 1280 and height
// 720. A third word of another form throws.
QRect GeometryAt(const Line& line, qsizetype from)
{
    static const QRegularExpression SIZE(R"(^(\d+)x(\d+)$)");
    const QRegularExpressionMatch size = SIZE.match(line.Text(from + 2));
    if (!size.hasMatch())
        throw JourneyFailure(line.Text(from + 2) + " is not a size like 1280x720");
    return {static_cast<int>(line.Number(from)), static_cast<int>(line.Number(from + 1)), size.captured(1).toInt(),
            size.captured(2).toInt()};
}

QString Spelled(const QRect& geometry)
{
    return QString("%1 %2 %3x%4").arg(geometry.x()).arg(geometry.y()).arg(geometry.width()).arg(geometry.height());
}

} // namespace

const Command KEY("key", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    const QKeySequence sequence = QKeySequence::fromString(line.Text(0));
    // A sequence such as "Ctrl+A, Ctrl+B" holds two chords and is refused; one chord with its
    // modifiers is accepted.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown)
        throw JourneyFailure("there is no key " + line.Text(0));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, sequence[0].key(), sequence[0].keyboardModifiers());
        QCoreApplication::sendEvent(Stage::Window(), &event);
    }
    rig.RunFrames(1);
});

const Command PLACE("place", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    Stage::Window()->setGeometry(GeometryAt(line, 0));
    rig.RunFrames(1);
});

const Command MAXIMISE("maximise", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    Stage::Window()->showMaximized();
    rig.RunFrames(1);
});

const Command UNMAXIMISE("unmaximise", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    Stage::Window()->showNormal();
    rig.RunFrames(1);
});

const Command WINDOW("window", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    // The windowing system answers in its own time.
    constexpr double PATIENCE_SECONDS = 5;
    const QQuickWindow* window = Stage::Window();
    // A line with the state alone leaves the geometry unchecked. The state is compared first, so a
    // malformed size throws only once the state matches.
    const auto holds = [&] {
        return StateOf(window) == line.Text(0) && (line.Count() == 1 || window->geometry() == GeometryAt(line, 1));
    };
    if (rig.RunUntil(holds, PATIENCE_SECONDS))
        return;
    if (StateOf(window) != line.Text(0))
        throw JourneyFailure("the window is " + StateOf(window));
    throw JourneyFailure("the window is at " + Spelled(window->geometry()));
});
