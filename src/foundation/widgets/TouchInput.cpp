/*
 * Gathers the window's pointer events as they arrive and reports them from Update(). eventFilter()
 * only notes the latest position and queues presses and releases; Update() turns these into phases
 * for OnTouch, which TouchRayCaster listens to.
 */
#include "foundation/widgets/TouchInput.h"

#include "platform/scene/Stage.h"

#include <QQuickWindow>

void TouchInput::OnEnable()
{
    Stage::Window()->installEventFilter(this);
}

void TouchInput::OnDisable()
{
    Stage::Window()->removeEventFilter(this);
    // A touch that is still held at this point gets no Ended.
    changes.clear();
    mouseIsDown = false;
}

void TouchInput::Update()
{
    if (mouseIsDown)
        Report(position == lastMousePosition ? TouchPhase::Stationary : TouchPhase::Moved);
    // The queue is emptied before anything is reported, so what a listener sets off cannot alter
    // the list under the loop.
    for (const TouchPhase phase : std::exchange(changes, {})) {
        const bool down = phase == TouchPhase::Began;
        // Only real changes pass: a press while down or a release while up is dropped. A tap
        // within one frame reports Began and then Ended, both at the latest position.
        if (std::exchange(mouseIsDown, down) != down)
            Report(phase);
    }
}

bool TouchInput::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        changes.append(TouchPhase::Canceled);
    } else if (event->isPointerEvent() && static_cast<QPointerEvent*>(event)->pointCount() > 0) {
        const QEventPoint& point = static_cast<QPointerEvent*>(event)->points().first();
        position = point.scenePosition();
        // A mouse move carries no button, so it leaves here with its position already stored.
        if (event->isSinglePointEvent() && static_cast<QSinglePointEvent*>(event)->button() != Qt::LeftButton)
            return false;
        if (point.state() == QEventPoint::Pressed)
            changes.append(TouchPhase::Began);
        else if (point.state() == QEventPoint::Released)
            changes.append(TouchPhase::Ended);
    }
    return false;
}

void TouchInput::Report(TouchPhase phase)
{
    lastMousePosition = position;
    OnTouch.Invoke({position, phase});
}

void TouchRayCaster::Cast(const TouchInputEvent& touch)
{
    if (touch.touchPhase != TouchPhase::Began)
        return;
    const QQuickItem* hit = nullptr;
    for (const QQuickItem* item = parentItem(); item;) {
        hit = item;
        // Mapped anew at each level, because childAt() expects the item's own coordinates.
        const QPointF point = item->mapFromScene(touch.touchPosition);
        item = item->childAt(point.x(), point.y());
    }
    Log::Info(QString("Touched %1 (%2)").arg(hit->objectName(), hit->metaObject()->className()));
}
