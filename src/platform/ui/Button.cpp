#include "platform/ui/Button.h"

#include <QCursor>

Blocker::Blocker(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::AllButtons);
    // Else a covered button would show its hand.
    setCursor(Qt::ArrowCursor);
}

void Blocker::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Blocker::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

Button::Button(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    const auto showCursor = [this] { setCursor(interactable ? Qt::PointingHandCursor : Qt::ArrowCursor); };
    connect(this, &Button::interactableChanged, this, showCursor);
    showCursor();
}

void Button::mousePressEvent(QMouseEvent*)
{
    held = interactable;
    pressed = held;
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    // A pressed button shrinks, which must not take it from under a finger near its edge.
    constexpr qreal LEEWAY = 24;
    pressed = held && boundingRect().adjusted(-LEEWAY, -LEEWAY, LEEWAY, LEEWAY).contains(event->position());
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
    const bool clicks = pressed;
    Cancel();
    if (clicks)
        Q_EMIT clicked();
}

void Button::Cancel()
{
    held = false;
    pressed = false;
}
