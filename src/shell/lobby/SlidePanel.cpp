/*
 * Slides a panel in and out by moving shownShare and faderAlpha to 1 or 0 in one routine, and lets
 * a finger take over from that routine. childMouseEventFilter watches the children's presses and
 * moves and grabs the mouse once a press becomes a drag; mouseMoveEvent then moves the body. Show,
 * Hide and the end of a drag all lead to SnapMenu, which picks the direction and starts the slide.
 */
#include "shell/lobby/SlidePanel.h"

#include "foundation/layout/LayoutAdapters.h"
#include "foundation/tween/LerpHelper.h"

namespace {

constexpr double SECONDS_FROM_RIGHT = 0.5;
constexpr double SECONDS_FROM_LEFT = 0.3;
constexpr double LARGE_SCREEN_INSET = 120;
// In the window's pixels: beyond the first a press is a drag, and beyond the second the drag closes the panel.
constexpr double TAP_SLACK = 20;
constexpr double CLOSING_DRAG = 100;

} // namespace

SlidePanel::SlidePanel()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

void SlidePanel::Hide()
{
    if (!isClosing && ActiveInHierarchy())
        SnapMenu(SnapType::Close);
}

void SlidePanel::SnapMenu(SnapType snapType)
{
    const bool opening = snapType == SnapType::Open;
    isClosing = !opening;
    // A release ends the drag here, so the ungrab that follows finds nothing to end. Otherwise it
    // would count as no travel and open the panel again.
    dragging = false;
    StopAllRoutines();
    if (opening) {
        edgeInset = IPhoneXResize::IsLargeScreen() ? LARGE_SCREEN_INSET : 0;
        SetActive(true);
    }
    // Nothing is pressed on the way out.
    menu->setEnabled(opening);

    const double target = opening ? 1 : 0;
    // Starts from where the body is now, so one let go at 0.6 closes from 0.6 without a jump.
    const auto slide = [this, target, share = shownShare(), alpha = faderAlpha()](double t) {
        shownShare = LerpHelper::Lerp(share, target, t);
        faderAlpha = LerpHelper::Lerp(alpha, target, t);
    };
    const auto arrive = [this, opening] {
        isOpen = opening;
        SetActive(opening);
    };
    const double seconds = rightToLeft ? SECONDS_FROM_RIGHT : SECONDS_FROM_LEFT;
    StartRoutine(LerpHelper::Interpolate(seconds, LerpEasing::EaseOut, slide, arrive));
}

void SlidePanel::OnBeginDrag(double x)
{
    StopAllRoutines();
    beginDragPositionX = x;
    dragging = true;
}

void SlidePanel::OnEndDrag(double x)
{
    // With rightToLeft and a press at 300, a release at 401 closes the panel and one at 400 lets
    // it slide back open.
    if (dragging)
        SnapMenu(std::round(DraggedTowardsEdge(x)) > CLOSING_DRAG ? SnapType::Close : SnapType::Open);
}

double SlidePanel::DraggedTowardsEdge(double x) const
{
    return rightToLeft ? x - beginDragPositionX : beginDragPositionX - x;
}

// A drag may begin on any button of the panel, which then loses the finger.
bool SlidePanel::childMouseEventFilter(QQuickItem*, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    const double x = static_cast<QMouseEvent*>(event)->scenePosition().x();
    if (event->type() == QEvent::MouseButtonPress)
        pressX = x;
    if (isClosing || std::abs(x - pressX) <= TAP_SLACK)
        return false;
    OnBeginDrag(pressX);
    grabMouse();
    return true;
}

void SlidePanel::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    const double travel = menu->mapRectToScene(menu->boundingRect()).width();
    // A body 400 wide that is dragged by 100 stands at 0.75. Dragging it inwards leaves it at 1.
    shownShare = std::clamp(1 - DraggedTowardsEdge(event->scenePosition().x()) / travel, 0.0, 1.0);
}

void SlidePanel::mouseUngrabEvent()
{
    OnEndDrag(beginDragPositionX);
}
