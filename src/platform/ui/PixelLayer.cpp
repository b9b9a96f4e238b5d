#include "platform/ui/PixelLayer.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/Stage.h"

#include <QQuickWindow>

#include <cmath>
#include <utility>

namespace {

// A hair's tolerance, so that what is whole but for rounding counts as whole.
constexpr qreal HAIR = 1e-3;

bool Near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < HAIR && std::abs(a.y() - b.y()) < HAIR;
}

} // namespace

PixelLayer::PixelLayer(QQuickItem* parent) : QQuickItem(parent) {}

void PixelLayer::componentComplete()
{
    QQuickItem::componentComplete();
    GameLoop::OnFrameEnded.AddListener(this, [this] { Align(); });
    Align();
}

void PixelLayer::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange)
        return;
    disconnect(watching);
    if (data.window)
        watching = connect(data.window, &QQuickWindow::afterRendering, this, &PixelLayer::Drawn, Qt::QueuedConnection);
}

// A copy shows its children as they were a drawing before, and nothing in the first drawing after it is made: the
// children are drawn themselves until the copy has been drawn twice.
void PixelLayer::Drawn()
{
    if (!copying || copied || ++drawings < 2)
        return;
    copied = true;
    Q_EMIT StateChanged();
}

void PixelLayer::Align()
{
    const QQuickItem* frame = parentItem();
    if (!isComponentComplete() || !frame || !window() || !isVisible())
        return;
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const qreal scale = Stage::PixelScale();
    const QPointF place = frame->mapToScene(QPointF());
    // Fading, a group drawn as one picture would let less of itself show through itself than its items one by one
    // do; scaled or turned, the copy would be drawn blurred; moving, it would be made anew in every frame anyway.
    bool whole = true;
    for (const QQuickItem* item = this; item && whole; item = item->parentItem())
        whole = item->opacity() >= 1;
    const bool upright = Near(frame->mapToScene(QPointF(1, 1)) - place, QPointF(scale, scale) / ratio);
    const bool still = Near(std::exchange(lastPlace, place), place);

    const qreal reach = margin();
    const QPointF at = frame->mapToScene(QPointF(-reach, -reach)) * ratio;
    const QPointF corner(std::floor(at.x() + HAIR), std::floor(at.y() + HAIR));
    const QPointF origin = frame->mapFromScene(corner / ratio);
    if (!Near(position(), origin))
        setPosition(origin);
    const QSize now(std::max(1, int(std::ceil((frame->width() + reach - origin.x()) * scale - HAIR))),
                    std::max(1, int(std::ceil((frame->height() + reach - origin.y()) * scale - HAIR))));
    if (now != pixels) {
        pixels = now;
        setSize(QSizeF(pixels) / scale);
        Q_EMIT PixelsChanged();
    }
    // Between pixels, a picture drawn into the copy comes out visibly apart from one drawn straight onto the screen,
    // so such a group is drawn as it is.
    const QPointF placeInPixels = place * ratio;
    const bool onPixels = Near(placeInPixels, QPointF(std::round(placeInPixels.x()), std::round(placeInPixels.y())));
    const bool layering = kept() && whole && upright && still && onPixels && frame->width() > 0 && frame->height() > 0;
    if (layering == copying)
        return;
    copying = layering;
    copied = false;
    drawings = 0;
    Q_EMIT StateChanged();
}
