#pragma once

#include "platform/scene/ViewState.h"

#include <QQuickItem>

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
