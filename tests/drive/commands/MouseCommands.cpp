/*
 * Drives the mouse wheel and checks the pointer's shape, both on the stage's window.
 */
#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Stage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QQuickWindow>
#include <QWheelEvent>

namespace {

const Command SCROLL("scroll", [](Rig& rig, const Line& line) {
    const QPointF place = Screen::AwaitReachable(rig, line.At(0));
    // Qt counts a turn towards the user as negative, so a positive number scrolls down: 2 steps of
    // 120 become -240.
    const QPoint turn(0, qRound(-line.Number(1) * int{QWheelEvent::DefaultDeltasPerStep}));
    QWheelEvent event(place, Stage::Window()->mapToGlobal(place), {}, turn, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Stage::Window(), &event);
    rig.RunFrames(1);
});

const Command CURSOR("cursor", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    // Any word other than "hand" stands for the arrow.
    const Qt::CursorShape wanted = line.Text(0) == "hand" ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (Stage::Window()->cursor().shape() != wanted)
        throw JourneyFailure("the pointer has another shape");
});

} // namespace
