#pragma once

#include "platform/ui/KitProperty.h"

#include <QQuickItem>

// Keeps touches and the wheel from what lies under it.
class Blocker : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Blocker(QQuickItem* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// A button without a look. It is clicked when the finger that pressed it lifts inside it.
class Button : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // A button that is not interactable still swallows touches.
    KIT_PROPERTY(bool, interactable, Cancel, true)
    VIEW_STATE(bool, pressed)

public:
    explicit Button(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { Cancel(); }

private:
    void Cancel();

    bool held = false;
};
