#pragma once

#include "platform/scene/Popup.h"

// A popup that slides in from an edge of the screen, and that a finger can push back out.
class SlidePanel : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(bool, rightToLeft)
    // The body that slides. Its width is how far it travels.
    VIEW_ITEM(QQuickItem, menu)
    // From 0, off the screen, to 1.
    VIEW_STATE(double, shownShare)
    VIEW_STATE(double, faderAlpha)
    // What the body leaves free at the screen's edge, for the notch of a long phone.
    VIEW_STATE(double, edgeInset)

public:
    enum class SnapType { Open, Close };

    SlidePanel();

    Q_INVOKABLE void Show() { SnapMenu(SnapType::Open); }
    void Hide();
    void SnapMenu(SnapType snapType);

    // The finger's place, in the window's pixels.
    void OnBeginDrag(double x);
    void OnEndDrag(double x);

    bool isOpen = false;
    bool isClosing = false;

protected:
    bool childMouseEventFilter(QQuickItem* child, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override { OnEndDrag(event->scenePosition().x()); }
    void mouseUngrabEvent() override;

private:
    double DraggedTowardsEdge(double x) const;

    double pressX = 0;
    double beginDragPositionX = 0;
    bool dragging = false;
};
