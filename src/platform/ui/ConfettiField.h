#pragma once

#include "platform/ui/KitProperty.h"

#include <QQuickItem>

// Slips of paper, `time` seconds after the first began to fall. Each slip's place follows from its number and the
// time alone, so there is nothing to simulate while nothing is drawn.
class ConfettiField : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    KIT_PROPERTY(qreal, time, update)
    KIT_PROPERTY(int, count, update, 90)

public:
    explicit ConfettiField(QQuickItem* parent = nullptr);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};
