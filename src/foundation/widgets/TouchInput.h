#pragma once

#include "platform/scene/Component.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct TouchInputEvent {
    // In the window's pixels.
    QPointF touchPosition;
    TouchPhase touchPhase;
};

// Reports the first finger, or the left mouse button, once a frame while it is down. It takes nothing away from the
// item that is touched.
class TouchInput : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<TouchInputEvent> OnTouch;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Report(TouchPhase phase);

    // Presses and releases since the last frame.
    QList<TouchPhase> changes;
    QPointF position;
    QPointF lastMousePosition;
    bool mouseIsDown = false;
};

// A debugging aid: logs the innermost item under each touch that a `TouchInput` reports.
class TouchRayCaster : public Component {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { TouchInput::OnTouch.AddListener(this, &TouchRayCaster::Cast); }
    void OnDisable() override { TouchInput::OnTouch.RemoveListeners(this); }

private:
    void Cast(const TouchInputEvent& touch);
};

// Calls back the moment that it is pressed, where a button waits for the release.
class OnButtonDown : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    OnButtonDown() { setAcceptedMouseButtons(Qt::LeftButton); }

    Action callback;

protected:
    void mousePressEvent(QMouseEvent*) override { callback(); }
};
