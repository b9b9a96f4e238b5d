#include "platform/ui/PixelLayer.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTextureMaterial>
#include <QSGTextureProvider>

#include <memory>

#include <cmath>
#include <utility>

namespace {

// A hair's tolerance, so that what is whole but for rounding counts as whole.
constexpr qreal HAIR = 1e-3;

bool Near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < HAIR && std::abs(a.y() - b.y()) < HAIR;
}

// Draws a CachedLayer's copy. The texture that the copy is drawn into is brought up to date here, before each
// drawing, as the ShaderEffectSource's own node would; after each change it is read back once, and that picture is
// drawn in its place: without a graphics card, a picture uploaded so is drawn in a fraction of the time that
// sampling the texture drawn into takes.
struct CopyNode : QSGNode {
    CopyNode()
    {
        setFlag(UsePreprocess);
        solid = Piece(false);
        rim = Piece(true);
    }

    void preprocess() override
    {
        const std::optional<QImage> image = DrawnPicture(texture, !still || stale);
        if (!image || image->isNull())
            return;
        stale = false;
        still.reset(window->createTextureFromImage(image->convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        Use(still.get(), StillTexels(texture));
    }

    // The picture read back holds the rows of the layer's texture from the last to the first.
    static QRectF StillTexels(const QSGTexture* layer)
    {
        const QRectF texels = layer->normalizedTextureSubRect();
        return {texels.left(), texels.bottom(), texels.width(), -texels.height()};
    }

    QSGGeometryNode* Piece(bool blends)
    {
        auto* node = new QSGGeometryNode;
        auto* geometry =
            new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        QSGOpaqueTextureMaterial* material = blends ? new QSGTextureMaterial : new QSGOpaqueTextureMaterial;
        // Pixel for pixel, the nearest texel is the right one, and takes a quarter of the reading.
        material->setFiltering(QSGTexture::Nearest);
        material->setFlag(QSGMaterial::Blending, blends);
        node->setMaterial(material);
        node->setFlags(OwnsGeometry | OwnsMaterial);
        appendChildNode(node);
        return node;
    }

    // Lays the rectangles out as the piece's triangles, each with the texels that lie under it.
    static void SetRects(QSGGeometryNode* node, const QList<QRectF>& rects, const QRectF& bounds, const QRectF& texels)
    {
        QSGGeometry* geometry = node->geometry();
        geometry->allocate(int(rects.size()) * 4, int(rects.size()) * 6);
        QSGGeometry::TexturedPoint2D* vertex = geometry->vertexDataAsTexturedPoint2D();
        quint16* index = geometry->indexDataAsUShort();
        const auto texel = [&](qreal x, qreal y) {
            return QPointF(texels.x() + (x - bounds.x()) / bounds.width() * texels.width(),
                           texels.y() + (y - bounds.y()) / bounds.height() * texels.height());
        };
        for (qsizetype at = 0; at < rects.size(); ++at) {
            const QRectF& rect = rects[at];
            const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()};
            for (int corner = 0; corner < 4; ++corner) {
                const QPointF t = texel(corners[corner].x(), corners[corner].y());
                vertex[at * 4 + corner].set(float(corners[corner].x()), float(corners[corner].y()), float(t.x()),
                                            float(t.y()));
            }
            const auto first = quint16(at * 4);
            const quint16 triangles[] = {first,
                                         quint16(first + 1),
                                         quint16(first + 2),
                                         quint16(first + 1),
                                         quint16(first + 3),
                                         quint16(first + 2)};
            std::copy(std::begin(triangles), std::end(triangles), index + at * 6);
        }
        node->markDirty(DirtyGeometry);
    }

    // `anew` when the copy is shown again after its children were drawn themselves: the texture was brought up to date
    // meanwhile by the ShaderEffectSource's own node, so it need not show as changed here, and the picture is read
    // back again all the same.
    void Show(QSGTexture* shown, const QRectF& shownBounds, const QRectF& shownInside, bool anew)
    {
        if (shown != texture)
            still.reset();
        stale = stale || anew;
        texture = shown;
        bounds = shownBounds;
        inside = shownInside;
        if (still)
            Use(still.get(), StillTexels(shown));
        else
            Use(shown, shown->normalizedTextureSubRect());
    }

    void Use(QSGTexture* drawn, const QRectF& texels)
    {
        for (QSGGeometryNode* node : {solid, rim}) {
            static_cast<QSGOpaqueTextureMaterial*>(node->material())->setTexture(drawn);
            node->markDirty(DirtyMaterial);
        }
        if (inside.isEmpty()) {
            SetRects(solid, {}, bounds, texels);
            SetRects(rim, {bounds}, bounds, texels);
            return;
        }
        SetRects(solid, {inside}, bounds, texels);
        // Above, below, and the two sides between them.
        SetRects(rim,
                 {QRectF(bounds.left(), bounds.top(), bounds.width(), inside.top() - bounds.top()),
                  QRectF(bounds.left(), inside.bottom(), bounds.width(), bounds.bottom() - inside.bottom()),
                  QRectF(bounds.left(), inside.top(), inside.left() - bounds.left(), inside.height()),
                  QRectF(inside.right(), inside.top(), bounds.right() - inside.right(), inside.height())},
                 bounds, texels);
    }

    QQuickWindow* window = nullptr;
    QSGTexture* texture = nullptr;
    std::unique_ptr<QSGTexture> still;
    // Whether the picture read back may no longer be the copy's.
    bool stale = false;
    QRectF bounds;
    QRectF inside;
    QSGGeometryNode* solid = nullptr;
    QSGGeometryNode* rim = nullptr;
};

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

LayerCopy::LayerCopy(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void LayerCopy::SetSource(QQuickItem* item)
{
    if (item == source)
        return;
    source = item;
    update();
    Q_EMIT SourceChanged();
}

void LayerCopy::Changed()
{
    update();
}

void LayerCopy::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemVisibleHasChanged || !data.boolValue)
        return;
    shownAnew = true;
    update();
}

QSGNode* LayerCopy::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<CopyNode*>(old);
    QSGTextureProvider* given = source && source->isTextureProvider() ? source->textureProvider() : nullptr;
    if (given != provider) {
        if (provider)
            disconnect(provider, nullptr, this, nullptr);
        provider = given;
        if (provider)
            connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    QSGTexture* texture = provider ? provider->texture() : nullptr;
    if (!texture || width() <= 0 || height() <= 0) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new CopyNode;
        node->window = window();
    }
    // Snapped to whole pixels of the screen, on which the copy itself lies, so that the two pieces meet without a seam.
    const qreal scale = Stage::PixelScale();
    const auto snap = [scale](qreal value) { return std::round(value * scale) / scale; };
    const QRectF bounds(0, 0, width(), height());
    QRectF inside = solidArea().adjusted(solidInset(), solidInset(), -solidInset(), -solidInset());
    inside =
        QRectF(QPointF(snap(inside.left()), snap(inside.top())), QPointF(snap(inside.right()), snap(inside.bottom())))
            .intersected(bounds);
    node->Show(texture, bounds, inside.isValid() ? inside : QRectF(), std::exchange(shownAnew, false));
    return node;
}
