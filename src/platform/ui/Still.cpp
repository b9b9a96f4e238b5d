#include "platform/ui/Still.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Cover.h"
#include "platform/ui/RasterItem.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>

namespace {

// Frames for which the shade must stay in place before a still is taken: the first after a resize or a move may still
// lay out what lies beneath, and what lies beneath often still answers the tap that opened the popup, as a button
// that springs back does, for as long as the kit's usual animation lasts.
constexpr int SETTLING_FRAMES = 15;
// How long to wait for a drawing at the window's new size before trying again anyway.
constexpr int MOST_FRAMES_AWAITING_DRAWING = 30;

QList<QPointer<Still>> stills;

// What is drawn after the item, at every level from it up to the window.
QList<QQuickItem*> DrawnAfter(QQuickItem* item)
{
    QList<QQuickItem*> after;
    for (QQuickItem* above = item->parentItem(); above; item = above, above = above->parentItem()) {
        const QList<QQuickItem*> order = ChildrenInDrawingOrder(above);
        for (QQuickItem* sibling : order.sliced(order.indexOf(item) + 1)) {
            if (sibling->isVisible())
                after.append(sibling);
        }
    }
    return after;
}

// The picture as opaque, without a copy where its pixels only need their alpha ignored.
QImage Opaque(QImage picture)
{
    if (picture.format() == QImage::Format_RGBA8888_Premultiplied || picture.format() == QImage::Format_RGBA8888)
        picture.reinterpretAsFormat(QImage::Format_RGBX8888);
    else if (picture.format() == QImage::Format_ARGB32_Premultiplied || picture.format() == QImage::Format_ARGB32)
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    else
        picture.convertTo(QImage::Format_RGB32);
    return picture;
}

QRectF WindowArea(const QQuickWindow* window)
{
    return {QPointF(), window->size()};
}

} // namespace

Still::Still(QQuickItem* parent) : QQuickItem(parent), cover(new Cover(this))
{
    setFlag(ItemHasContents);
    cover->setVisible(false);
    stills.append(this);
    GameLoop::OnFrameEnded.AddListener(this, [this] { Follow(); });
    // What lay beneath belongs to the scene that went.
    Stage::OnSceneChanged.AddListener(this, [this](const QString&) {
        Drop();
        framesStill = 0;
    });
}

Still::~Still()
{
    stills.removeAll(this);
    stills.removeAll(nullptr);
    if (shadeItem && shown)
        SetCulled(shadeItem, false);
    if (takenIn && culledTakenIn)
        SetCulled(takenIn, false);
}

void Still::setShade(QQuickItem* item)
{
    if (shadeItem == item)
        return;
    Drop();
    shadeItem = item;
    Q_EMIT shadeChanged();
}

void Still::setTakesIn(QQuickItem* item)
{
    if (takenIn == item)
        return;
    Drop();
    takenIn = item;
    lastTakenInLook = TakenInLook();
    framesStill = 0;
    Q_EMIT takesInChanged();
}

Still::Look Still::TakenInLook() const
{
    if (!takenIn || !takenIn->isVisible())
        return {};
    qreal opacity = 1;
    for (const QQuickItem* item = takenIn; item; item = item->parentItem())
        opacity *= item->opacity();
    return {true, opacity, takenIn->mapRectToScene(takenIn->boundingRect())};
}

void Still::setActive(bool value)
{
    if (isActive == value)
        return;
    isActive = value;
    if (!isActive)
        Drop();
    Q_EMIT activeChanged();
}

void Still::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        Drop();
        Watch(data.window);
    }
    if (change == ItemVisibleHasChanged && !data.boolValue)
        Drop();
}

void Still::Watch(QQuickWindow* window)
{
    for (const auto& connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    framesStill = 0;
    if (!window)
        return;
    const auto resized = [this] {
        Drop();
        framesStill = 0;
        awaitingDrawing = true;
        framesAwaited = 0;
    };
    // A change that comes between a frame's logic and its drawing, such as a resize or a fade begun by a tap, shows
    // the live shade in the very drawing that it first shows in.
    connections = {
        connect(window, &QWindow::widthChanged, this, resized),
        connect(window, &QWindow::heightChanged, this, resized),
        connect(
            window, &QQuickWindow::frameSwapped, this, [this] { awaitingDrawing = false; }, Qt::DirectConnection),
        connect(
            window, &QQuickWindow::beforeSynchronizing, this,
            [this] {
                if (shown && !Settled())
                    Drop();
            },
            Qt::DirectConnection),
    };
}

bool Still::Settled() const
{
    QQuickWindow* window = this->window();
    if (!isActive || !shadeItem || !window || !window->isExposed() || !isVisible() || !shadeItem->isVisible())
        return false;
    // The software renderer draws only what changed, and so gains nothing from it.
    if (window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return false;
    // A scale or a move shows in its place, which must stay put; a window that is not the layout's size has the
    // whole scene scaled, which is no change.
    for (const QQuickItem* item = shadeItem; item; item = item->parentItem()) {
        if (item->opacity() != 1 || item->rotation() != 0)
            return false;
    }
    const QRectF place = shadeItem->mapRectToScene(shadeItem->boundingRect());
    if (!place.contains(WindowArea(window)) || place != lastPlace || window->size() != lastWindowSize ||
        framesStill < SETTLING_FRAMES || awaitingDrawing || TakenInLook() != lastTakenInLook)
        return false;
    // Hidden by a cover in front, such as another popup's still, it would show nothing.
    return !IsCulled(this) && !DefersToInner();
}

bool Still::DefersToInner() const
{
    const QQuickItem* dimmer = parentItem();
    return dimmer && std::ranges::any_of(stills, [&](const Still* other) {
               return other && other != this && other->isActive && other->isVisible() && dimmer->isAncestorOf(other);
           });
}

void Still::Follow()
{
    if (!shadeItem || !window())
        return;
    const QRectF place = shadeItem->mapRectToScene(shadeItem->boundingRect());
    const QSize windowSize = window()->size();
    const Look takenInLook = TakenInLook();
    if (awaitingDrawing && ++framesAwaited >= MOST_FRAMES_AWAITING_DRAWING)
        awaitingDrawing = false;
    if (place == lastPlace && windowSize == lastWindowSize && takenInLook == lastTakenInLook) {
        framesStill = std::min(framesStill + 1, SETTLING_FRAMES);
    } else {
        lastPlace = place;
        lastWindowSize = windowSize;
        lastTakenInLook = takenInLook;
        framesStill = 0;
    }
    if (!Settled())
        Drop();
    else if (!shown)
        Take();
}

void Still::Take()
{
    QQuickWindow* window = this->window();
    // The window as drawn with everything after the shade left out: the scene beneath with the shade over it. A grab
    // draws into a picture of its own and does not show on the screen.
    QList<QQuickItem*> leftOut;
    const QList<QQuickItem*> after = DrawnAfter(shadeItem);
    // Only an item that the grab can draw alone, with what lies in it, is taken in.
    QQuickItem* takeIn = takenIn && after.contains(takenIn.data()) ? takenIn.data() : nullptr;
    for (QQuickItem* item : after) {
        if (item != takeIn && SetCulled(item, true))
            leftOut.append(item);
    }
    // What the grab leaves out is not painted for it: the pictures of a popup that has not been drawn yet would
    // otherwise be painted only to be kept in the pictures' cache.
    RasterItem::SetPaintingCulled(false);
    QImage grabbed = window->grabWindow();
    RasterItem::SetPaintingCulled(true);
    for (QQuickItem* item : std::as_const(leftOut))
        SetCulled(item, false);
    if (grabbed.size() != window->size() * window->devicePixelRatio()) {
        awaitingDrawing = true;
        framesAwaited = 0;
        return;
    }
    // A cover in front that the grab left out would have hidden the scene from it too.
    if (grabbed.isNull() || IsCulled(this))
        return;
    still = Opaque(std::move(grabbed));
    stillChanged = true;
    shown = true;
    SetCulled(shadeItem, true);
    if (takeIn)
        culledTakenIn = SetCulled(takeIn, true);
    cover->setVisible(true);
    update();
    Cover::Update(window);
    Q_EMIT showingChanged();
}

void Still::Drop()
{
    if (!shown)
        return;
    shown = false;
    still = {};
    stillChanged = false;
    if (shadeItem)
        SetCulled(shadeItem, false);
    if (takenIn && culledTakenIn)
        SetCulled(takenIn, false);
    culledTakenIn = false;
    cover->setVisible(false);
    update();
    if (QQuickWindow* window = this->window())
        Cover::Update(window);
    Q_EMIT showingChanged();
}

QSGNode* Still::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!shown || stillChanged) {
        delete node;
        node = nullptr;
    }
    if (!shown)
        return nullptr;
    if (!node) {
        node = window()->createImageNode();
        // Opaque, so that it is drawn without blending; pixel for pixel, so that it looks as the live window did.
        node->setTexture(window()->createTextureFromImage(still, QQuickWindow::TextureIsOpaque));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
        node->setSourceRect(QRectF(QPointF(), node->texture()->textureSize()));
        still = {};
        stillChanged = false;
    }
    node->setRect(mapRectFromScene(WindowArea(window())));
    return node;
}
