#pragma once

#include "platform/scene/ViewState.h"

#include <QQuickItem>

// The front item under `item` that takes touches at a point of the window, or null: where a tap there would go.
QQuickItem* TouchedItem(QQuickItem* item, QPointF point);

// Tells when a finger comes over it and leaves it, wherever that finger went down. The mouse counts as a finger only
// while its button is held. A tap is entered, pressed, released, exited.
class TouchArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(bool, interactable, true)

public:
    explicit TouchArea(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void entered();
    void exited();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
