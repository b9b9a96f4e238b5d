#include "platform/ui/WheelLayer.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Pictures.h"

#include <QCache>
#include <QMutex>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace {

constexpr int MAX_TEXTURE_SIDE = 4096;
// While the window is being resized, the layer is stretched rather than painted again each frame.
constexpr int SETTLE_FRAMES = 4;
// Tiles of at least this many pixels, and no more than this many a side, so that a layer stays a few thousand
// corners whatever the screen.
constexpr int LEAST_TILE = 16;
constexpr int MOST_TILES_A_SIDE = 32;
// A layer is painted in bands of about this many pixels, each on its own processor.
constexpr qint64 BAND_PIXELS = 96 << 10;
// The layers of the wheels that were shown lately, so that a wheel opened again, or switched back, is not painted
// again.
constexpr qsizetype IMAGE_CACHE_BYTES = 32 << 20;

QMutex cacheLock;
QCache<QString, QImage> recentImages(IMAGE_CACHE_BYTES);

void Recolour(QImage& band, const QColor& tint)
{
    const QRgb factor = qPremultiply(tint.rgba());
    for (int y = 0; y < band.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(band.scanLine(y));
        for (QRgb& pixel : std::span(row, size_t(band.width()))) {
            if (pixel != 0)
                pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                              qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        }
    }
}

QImage Rasterise(const QString& name, const QColor& tint, const QRectF& area, QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int count = static_cast<int>(
        std::clamp<qint64>(qint64(pixels.width()) * pixels.height() / BAND_PIXELS, 1, pixels.height()));
    const int rows = (pixels.height() + count - 1) / count;
    QThreadPool painters;
    for (int top = 0; top < pixels.height(); top += rows) {
        painters.start([&, top] {
            // Rows of the one image, neither shared nor copied, so that the bands are painted at once.
            QImage band(image.bits() + top * image.bytesPerLine(), pixels.width(),
                        std::min(rows, pixels.height() - top), image.bytesPerLine(),
                        QImage::Format_ARGB32_Premultiplied);
            QPainter painter(&band);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            painter.translate(0, -top);
            painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
            painter.translate(-area.topLeft());
            Pictures::Draw(painter, name, area);
            painter.end();
            if (tint != Qt::white)
                Recolour(band, tint);
        });
    }
    painters.waitForDone();
    return image;
}

QImage Painted(const QString& name, const QColor& tint, const QRectF& area, QSize pixels)
{
    const QString key =
        Pictures::Key(name) + QString::asprintf("|%x|%dx%d", tint.rgba(), pixels.width(), pixels.height());
    {
        const QMutexLocker locked(&cacheLock);
        if (const QImage* recent = recentImages[key])
            return *recent;
    }
    const QImage image = Rasterise(name, tint, area, pixels);
    const QMutexLocker locked(&cacheLock);
    recentImages.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

enum class Kind { Empty, Opaque, Translucent };

// What a tile is, counting a pixel round it: a screen pixel near its edge is blended from the texels on both sides.
Kind KindOf(const QImage& image, const QRect& tile)
{
    const QRect looked = tile.adjusted(-1, -1, 1, 1) & image.rect();
    bool empty = true;
    bool opaque = true;
    for (int y = looked.top(); y <= looked.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (const QRgb pixel : std::span(row + looked.left(), size_t(looked.width()))) {
            empty = empty && pixel == 0;
            opaque = opaque && qAlpha(pixel) == 255;
        }
        if (!empty && !opaque)
            return Kind::Translucent;
    }
    return empty ? Kind::Empty : opaque ? Kind::Opaque : Kind::Translucent;
}

// The picture cut into square tiles, and what each of them is.
struct Tiles {
    explicit Tiles(const QImage& image)
        : side(std::max(LEAST_TILE,
                        (std::max(image.width(), image.height()) + MOST_TILES_A_SIDE - 1) / MOST_TILES_A_SIDE)),
          columns((image.width() + side - 1) / side), rows((image.height() + side - 1) / side),
          kinds(size_t(columns) * rows)
    {
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                kinds[size_t(row) * columns + column] =
                    KindOf(image, QRect(column * side, row * side, side, side) & image.rect());
        }
    }

    Kind At(int column, int row) const
    {
        if (column < 0 || row < 0 || column >= columns || row >= rows)
            return Kind::Empty;
        return kinds[size_t(row) * columns + column];
    }
    int side;
    int columns;
    int rows;
    std::vector<Kind> kinds;
};

// The tiles that `takes`, in the item's coordinates, each showing its own part of the texture. Neighbours share
// their corners, so that no pixel along an edge between them is drawn twice or left out, at any angle.
QSGGeometry* Mesh(const Tiles& tiles, QSize pixels, const QRectF& area, const std::function<bool(int, int)>& takes)
{
    std::vector<quint16> indices;
    const int across = tiles.columns + 1;
    for (int row = 0; row < tiles.rows; ++row) {
        for (int column = 0; column < tiles.columns; ++column) {
            if (!takes(column, row))
                continue;
            const auto corner = [&](int dx, int dy) { return static_cast<quint16>((row + dy) * across + column + dx); };
            indices.insert(indices.end(),
                           {corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 0), corner(1, 1), corner(0, 1)});
        }
    }
    if (indices.empty())
        return nullptr;
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), across * (tiles.rows + 1),
                                     int(indices.size()), QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    std::ranges::copy(indices, geometry->indexDataAsUShort());
    auto* corners = geometry->vertexDataAsTexturedPoint2D();
    for (int row = 0; row <= tiles.rows; ++row) {
        const qreal y = std::min(row * tiles.side, pixels.height()) / qreal(pixels.height());
        for (int column = 0; column <= tiles.columns; ++column) {
            const qreal x = std::min(column * tiles.side, pixels.width()) / qreal(pixels.width());
            corners[row * across + column].set(float(area.left() + x * area.width()),
                                               float(area.top() + y * area.height()), float(x), float(y));
        }
    }
    return geometry;
}

QSGGeometryNode* TileNode(QSGTexture* texture, QSGGeometry* geometry, bool opaque)
{
    auto* node = new QSGGeometryNode;
    node->setGeometry(geometry);
    // A tile with see-through pixels is always blended, and so is an opaque one while the layer is seen at a lower
    // opacity; at full opacity an opaque tile is drawn with the opaque material below.
    auto* blended = new QSGTextureMaterial;
    blended->setTexture(texture);
    blended->setFiltering(QSGTexture::Linear);
    blended->setFlag(QSGMaterial::Blending);
    node->setMaterial(blended);
    if (opaque) {
        auto* solid = new QSGOpaqueTextureMaterial;
        solid->setTexture(texture);
        solid->setFiltering(QSGTexture::Linear);
        // It would blend, as the texture has see-through pixels elsewhere.
        solid->setFlag(QSGMaterial::Blending, false);
        node->setOpaqueMaterial(solid);
    }
    node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial | QSGNode::OwnsOpaqueMaterial);
    return node;
}

// Owns the texture that its tiles show.
struct LayerNode : QSGNode {
    ~LayerNode() override
    {
        while (QSGNode* child = firstChild()) {
            removeChildNode(child);
            delete child;
        }
    }

    std::unique_ptr<QSGTexture> texture;
    QString look;
    QRectF area;
};

QSize PixelsFor(QSizeF size)
{
    return (size * Stage::PixelScale()).toSize().expandedTo({1, 1}).boundedTo({MAX_TEXTURE_SIDE, MAX_TEXTURE_SIDE});
}

} // namespace

WheelLayer::WheelLayer(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void WheelLayer::Repaint()
{
    painted = false;
    update();
}

void WheelLayer::Resized()
{
    resizeFrame = GameLoop::FrameCount();
    update();
}

void WheelLayer::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        // The texture has the screen's resolution.
        connect(data.window, &QWindow::widthChanged, this, &WheelLayer::Resized, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &WheelLayer::Resized, Qt::UniqueConnection);
    }
    if (change == ItemVisibleHasChanged)
        update();
}

void WheelLayer::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QRectF WheelLayer::Placed() const
{
    return Pictures::Place(name, boundingRect());
}

QSGNode* WheelLayer::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (!isVisible())
        return oldNode;
    const QRectF area = name().isEmpty() || Pictures::NaturalSize(name).isEmpty() ? QRectF() : Placed();
    if (area.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    const QSize pixels = PixelsFor(area.size());
    const QString look = QString::asprintf("%x|%dx%d|%.2f,%.2f,%.2f,%.2f", tint->rgba(), pixels.width(),
                                           pixels.height(), area.x(), area.y(), area.width(), area.height()) +
                         Pictures::Key(name);
    auto* node = static_cast<LayerNode*>(oldNode);
    if (node && painted && node->look == look)
        return node;
    // Only the window's size has changed: the tiles stand where they were, at the old resolution for now.
    if (node && painted && node->area == area && GameLoop::FrameCount() < resizeFrame + SETTLE_FRAMES) {
        update();
        return node;
    }
    delete node;
    node = new LayerNode;
    node->look = look;
    node->area = area;
    painted = true;

    const QImage image = Painted(name, tint, area, pixels);
    node->texture.reset(window()->createTextureFromImage(image));
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        // That renderer draws no geometry of its own, only whole pictures.
        QSGImageNode* whole = window()->createImageNode();
        whole->setTexture(node->texture.get());
        whole->setRect(area);
        whole->setFiltering(QSGTexture::Linear);
        node->appendChildNode(whole);
        return node;
    }
    // Both share the corners of one grid, so that where an opaque tile meets a translucent one, no pixel is left out
    // or drawn twice, at any angle; and at an opacity below 1, when both are blended, neither draws over the other.
    const Tiles tiles(image);
    QSGGeometry* opaque =
        Mesh(tiles, pixels, area, [&](int column, int row) { return tiles.At(column, row) == Kind::Opaque; });
    QSGGeometry* translucent =
        Mesh(tiles, pixels, area, [&](int column, int row) { return tiles.At(column, row) == Kind::Translucent; });
    if (opaque)
        node->appendChildNode(TileNode(node->texture.get(), opaque, true));
    if (translucent)
        node->appendChildNode(TileNode(node->texture.get(), translucent, false));
    return node;
}
