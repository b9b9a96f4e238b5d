#include "platform/ui/RasterItem.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGTexture>
#include <QSGTextureMaterial>
#include <QThreadPool>

namespace {

// An inside of less than this share of its picture saves less than its pieces cost.
constexpr double LEAST_INSIDE_SHARE = 0.2;
// Nor is an inside smaller than this many texels, such as an icon's or a card's at a table of several hands: there
// its pieces cost more to draw than the blending they save.
constexpr qint64 LEAST_INSIDE_TEXELS = 256 * 256;
// A piece of the inside is at least this many texels wide.
constexpr int LEAST_PIECE_WIDTH = 16;
// The edges of the inside's pieces step in by this many texels at a time, so that a rounded corner takes a few
// pieces rather than one for each row.
constexpr int PIECE_STEP = 4;
constexpr int MOST_PIECES = 32;

// Each row's longest run of opaque pixels, from its first to one past its last; empty for none.
std::vector<std::pair<int, int>> OpaqueRuns(const QImage& image)
{
    std::vector<std::pair<int, int>> runs(image.height(), {0, 0});
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            while (x < image.width() && qAlpha(row[x]) != 255)
                ++x;
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) == 255)
                ++x;
            if (x - start > runs[y].second - runs[y].first)
                runs[y] = {start, x};
        }
    }
    return runs;
}

// The rest of the picture: what lies outside the inside less a texel along its edges. It overlaps the inside there,
// where the inside is opaque and so looks the same blended, since the two pieces are laid out by different batches,
// whose sums may differ in their last bit: a pixel must not fall between them where their edges meet.
QList<QRect> RimAround(const QList<QRect>& inside, QSize texels)
{
    const int height = texels.height();
    // Each row's span of the inside, with an empty row above and below.
    std::vector<std::pair<int, int>> spans(height + 2, {0, 0});
    for (const QRect& piece : inside) {
        for (int y = piece.top(); y <= piece.bottom(); ++y)
            spans[y + 1] = {piece.left(), piece.right() + 1};
    }
    const auto core = [&](int y) {
        const int left = std::max({spans[y].first, spans[y + 1].first, spans[y + 2].first}) + 1;
        const int right = std::min({spans[y].second, spans[y + 1].second, spans[y + 2].second}) - 1;
        return left < right ? std::pair(left, right) : std::pair(0, 0);
    };
    QList<QRect> rim;
    const auto add = [&](int left, int top, int right, int bottom) {
        if (left < right && top < bottom)
            rim.append(QRect(left, top, right - left, bottom - top));
    };
    for (int y = 0; y < height;) {
        const auto [left, right] = core(y);
        const int top = y;
        while (y < height && core(y) == std::pair(left, right))
            ++y;
        if (left == right) {
            add(0, top, texels.width(), y);
        } else {
            add(0, top, left, y);
            add(right, top, texels.width(), y);
        }
    }
    return rim;
}

// The opaque inside, or nothing where it is too little to be worth drawing apart.
QList<QRect> OpaqueInside(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    // A picture too small to hold an inside worth its pieces, such as an icon or a count that changes in every frame,
    // is not scanned at all.
    if (image.format() != QImage::Format_ARGB32_Premultiplied || width < 3 || height < 3 ||
        qint64(width) * height < LEAST_INSIDE_TEXELS)
        return {};
    const std::vector<std::pair<int, int>> runs = OpaqueRuns(image);

    // Each row's span, narrowed so that every pixel in it has only opaque neighbours.
    std::vector<std::pair<int, int>> spans(height, {0, 0});
    int widest = width;
    for (int y = 1; y + 1 < height; ++y) {
        const int left = std::max({runs[y - 1].first, runs[y].first, runs[y + 1].first}) + 1;
        const int right = std::min({runs[y - 1].second, runs[y].second, runs[y + 1].second}) - 1;
        if (right - left >= LEAST_PIECE_WIDTH) {
            spans[y] = {left, right};
            widest = std::min(widest, left);
        }
    }
    // Narrowed further, to steps in from the widest, so that rows of nearly the same span make one piece.
    int rightmost = 0;
    for (const auto& [left, right] : spans)
        rightmost = std::max(rightmost, right);
    for (auto& [left, right] : spans) {
        if (right <= left)
            continue;
        left = widest + (left - widest + PIECE_STEP - 1) / PIECE_STEP * PIECE_STEP;
        right = rightmost - (rightmost - right + PIECE_STEP - 1) / PIECE_STEP * PIECE_STEP;
        if (right - left < LEAST_PIECE_WIDTH)
            right = left = 0;
    }

    QList<QRect> pieces;
    qint64 area = 0;
    for (int y = 0; y < height;) {
        const auto span = spans[y];
        const int top = y;
        while (y < height && spans[y] == span)
            ++y;
        if (span.second <= span.first)
            continue;
        pieces.append(QRect(span.first, top, span.second - span.first, y - top));
        area += qint64(span.second - span.first) * (y - top);
    }
    if (pieces.size() > MOST_PIECES || area < LEAST_INSIDE_TEXELS || double(area) < LEAST_INSIDE_SHARE * width * height)
        return {};
    return pieces;
}

} // namespace

OpaqueParts SplitAtOpaqueInside(const QImage& image)
{
    const QList<QRect> inside = OpaqueInside(image);
    if (inside.isEmpty())
        return {};
    return {inside, RimAround(inside, image.size())};
}

namespace {

// A size counts as animated until it has stood still for this long.
constexpr int SETTLE_FRAMES = 4;
constexpr int MAX_TEXTURE_SIDE = 4096;
constexpr qsizetype IMAGE_CACHE_BYTES = 96 << 20;
// A larger image is painted in bands of about this many pixels, each on its own processor: a scene's background
// alone would otherwise take as long as all its other pictures together.
constexpr qint64 BAND_PIXELS = 96 << 10;

// An uploaded picture, and the parts in which it is drawn.
struct Uploaded {
    std::unique_ptr<QSGTexture> texture;
    OpaqueParts parts;
};
using Texture = std::shared_ptr<const Uploaded>;

// The textures on the screen now, and the images that the next scene or popup is likely to want again.
QHash<QString, std::weak_ptr<const Uploaded>> liveTextures;
QCache<QString, QImage> recentImages(IMAGE_CACHE_BYTES);
// Whether culled items are painted now, and those left unpainted meanwhile: they are painted when next drawn.
bool paintingCulled = true;
QSet<RasterItem*> unpainted;

// Whether the item is to be left unpainted for now.
bool LeftUnpainted(RasterItem* item)
{
    if (paintingCulled || !IsCulled(item))
        return false;
    unpainted.insert(item);
    return true;
}

// Whether every pixel is fully opaque.
bool IsOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

bool DrawsWithShaders(QQuickWindow* window)
{
    return window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

// A picture without a single see-through pixel, such as a background, becomes an opaque texture: it is drawn without
// blending, and hides from the renderer what lies beneath it. Of one that is see-through only along its edges, such
// as a rounded tile or a plate with its shadow, the inside is drawn opaque apart from the rest.
std::unique_ptr<Uploaded> Upload(QQuickWindow* window, const QImage& image)
{
    auto uploaded = std::make_unique<Uploaded>();
    QImage shown = image;
    if (image.format() == QImage::Format_ARGB32_Premultiplied && IsOpaque(image))
        shown.reinterpretAsFormat(QImage::Format_RGB32);
    else if (DrawsWithShaders(window))
        uploaded->parts = SplitAtOpaqueInside(image);
    uploaded->texture.reset(window->createTextureFromImage(shown, QQuickWindow::TextureCanUseAtlas));
    return uploaded;
}

Texture SharedTexture(QQuickWindow* window, const QString& key, const std::function<QImage()>& rasterise)
{
    if (Texture texture = liveTextures.value(key).lock())
        return texture;
    const QImage* recent = recentImages[key];
    const QImage image = recent ? *recent : rasterise();
    if (!recent)
        recentImages.insert(key, new QImage(image), image.sizeInBytes());
    const Texture texture(Upload(window, image).release(), [key](const Uploaded* unused) {
        liveTextures.remove(key);
        delete unused;
    });
    liveTextures.insert(key, texture);
    return texture;
}

// Lays the pieces, rectangles of texels, out over `area` as triangles.
void SetPieces(QSGGeometry& geometry, const QList<QRect>& pieces, const QRectF& area, const QSGTexture& texture)
{
    // Along its top and bottom edges each piece has its own corners and those of the pieces above and below it that
    // lie there: a corner in the middle of another piece's edge would leave a crack there once the picture is turned.
    std::vector<std::vector<int>> tops(pieces.size());
    std::vector<std::vector<int>> bottoms(pieces.size());
    for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
        const QRect& rect = pieces[piece];
        tops[piece] = bottoms[piece] = {rect.left(), rect.right() + 1};
        for (const QRect& other : pieces) {
            for (const int edge : {other.left(), other.right() + 1}) {
                if (edge <= rect.left() || edge > rect.right())
                    continue;
                if (other.bottom() + 1 == rect.top())
                    tops[piece].push_back(edge);
                if (other.top() == rect.bottom() + 1)
                    bottoms[piece].push_back(edge);
            }
        }
        for (std::vector<int>* edge : {&tops[piece], &bottoms[piece]}) {
            std::ranges::sort(*edge);
            edge->erase(std::ranges::unique(*edge).begin(), edge->end());
        }
    }
    int corners = 0;
    int triangles = 0;
    for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
        corners += int(tops[piece].size() + bottoms[piece].size());
        triangles += int(tops[piece].size() + bottoms[piece].size()) - 2;
    }
    geometry.allocate(corners, triangles * 3);

    const QSizeF texels = texture.textureSize();
    const QRectF atlas = texture.normalizedTextureSubRect();
    QSGGeometry::TexturedPoint2D* corner = geometry.vertexDataAsTexturedPoint2D();
    const auto place = [&](int x, int y) {
        corner++->set(float(area.left() + x * area.width() / texels.width()),
                      float(area.top() + y * area.height() / texels.height()),
                      float(atlas.left() + x * atlas.width() / texels.width()),
                      float(atlas.top() + y * atlas.height() / texels.height()));
    };
    quint16* index = geometry.indexDataAsUShort();
    int first = 0;
    for (qsizetype piece = 0; piece < pieces.size(); ++piece) {
        const std::vector<int>& top = tops[piece];
        const std::vector<int>& bottom = bottoms[piece];
        for (const int x : top)
            place(x, pieces[piece].top());
        for (const int x : bottom)
            place(x, pieces[piece].bottom() + 1);
        // Zipped from left to right: each triangle steps along the top edge or along the bottom one.
        const int below = first + int(top.size());
        for (size_t above = 0, under = 0; above + 1 < top.size() || under + 1 < bottom.size();) {
            const bool alongTop =
                under + 1 == bottom.size() || (above + 1 < top.size() && top[above + 1] <= bottom[under + 1]);
            *index++ = quint16(first + int(above));
            *index++ = quint16(below + int(under));
            if (alongTop)
                *index++ = quint16(first + int(++above));
            else
                *index++ = quint16(below + int(++under));
        }
        first = below + int(bottom.size());
    }
}

// Whether the item is drawn at full opacity, as the renderer counts it. Drawn fainter, the pieces of a picture would
// show where they overlap.
bool AtFullOpacity(const QQuickItem* item)
{
    constexpr qreal OPAQUE_LIMIT = 0.999;
    qreal opacity = 1;
    for (; item && opacity > OPAQUE_LIMIT; item = item->parentItem())
        opacity *= item->opacity();
    return opacity > OPAQUE_LIMIT;
}

// Keeps a texture alive for as long as the scene graph shows it. A texture with an opaque inside is drawn, at full
// opacity, in two pieces that together cover what one image node would: the inside without blending, which lets the
// renderer skip what lies beneath it, and the rest blended.
struct RasterNode : QSGNode {
    explicit RasterNode(QQuickWindow* window) : window(window) {}

    // Keeps the nodes that it has where it can: a picture that changes in every frame, such as a sweep of light or a
    // count, would otherwise have the renderer sort its batches anew in every frame.
    void Show(Texture shown, const QRectF& area, bool opaque)
    {
        // The texture shown until now lives until no node draws it any more.
        const Texture before = std::exchange(texture, std::move(shown));
        QSGTexture* drawn = texture->texture.get();
        if (!InPieces(opaque)) {
            if (!image) {
                Clear();
                image = window->createImageNode();
                image->setFiltering(QSGTexture::Linear);
                image->setTexture(drawn);
                // The software renderer looks at the texture as soon as the node has a parent.
                appendChildNode(image);
            }
            image->setTexture(drawn);
            image->setSourceRect(QRectF({}, drawn->textureSize()));
            image->setRect(area);
        } else {
            if (!rim) {
                Clear();
                inside = Pieces(true);
                rim = Pieces(false);
            }
            for (QSGGeometryNode* node : {inside, rim}) {
                for (QSGMaterial* material : {node->material(), node->opaqueMaterial()}) {
                    if (auto* textured = static_cast<QSGOpaqueTextureMaterial*>(material)) {
                        const bool blends = textured->flags().testFlag(QSGMaterial::Blending);
                        textured->setTexture(drawn);
                        textured->setFlag(QSGMaterial::Blending, blends);
                    }
                }
                node->markDirty(DirtyMaterial);
            }
            Place(area, true);
        }
        placed = area;
    }

    void Clear()
    {
        while (QSGNode* child = firstChild())
            delete child;
        image = nullptr;
        inside = rim = nullptr;
    }

    bool InPieces(bool opaque) const { return opaque && !texture->parts.inside.isEmpty(); }
    bool Split() const { return rim; }

    void Place(const QRectF& area, bool always = false)
    {
        if (!always && area == placed)
            return;
        placed = area;
        if (image) {
            image->setRect(area);
            return;
        }
        SetPieces(*inside->geometry(), texture->parts.inside, area, *texture->texture);
        SetPieces(*rim->geometry(), texture->parts.rim, area, *texture->texture);
        inside->markDirty(DirtyGeometry);
        rim->markDirty(DirtyGeometry);
    }

    QSGGeometryNode* Pieces(bool opaque)
    {
        auto* node = new QSGGeometryNode;
        auto* geometry =
            new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0, 0, QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        // This one blends, and also takes the item's opacity, while that is below 1.
        auto* blended = new QSGTextureMaterial;
        blended->setTexture(texture->texture.get());
        blended->setFiltering(QSGTexture::Linear);
        blended->setFlag(QSGMaterial::Blending);
        node->setMaterial(blended);
        if (opaque) {
            auto* solid = new QSGOpaqueTextureMaterial;
            solid->setTexture(texture->texture.get());
            solid->setFiltering(QSGTexture::Linear);
            solid->setFlag(QSGMaterial::Blending, false);
            node->setOpaqueMaterial(solid);
        }
        node->setFlags(OwnsGeometry | OwnsMaterial | OwnsOpaqueMaterial);
        appendChildNode(node);
        return node;
    }

    QQuickWindow* window;
    QSGImageNode* image = nullptr;
    QSGGeometryNode* inside = nullptr;
    QSGGeometryNode* rim = nullptr;
    QRectF placed;
    Texture texture;
};

QString TextureKey(const QString& look, const QRectF& area, QSize pixels)
{
    return look + QString::asprintf("|%dx%d|%.0f", pixels.width(), pixels.height(), area.width());
}

QSize PixelsFor(QSizeF size, qreal scale)
{
    return (size * scale).toSize().expandedTo({1, 1}).boundedTo({MAX_TEXTURE_SIDE, MAX_TEXTURE_SIDE});
}

} // namespace

// Paints, on all processors at once, what the next drawing would otherwise paint one after another: a new scene has
// dozens of pictures and plates.
class PaintAhead {
public:
    static void Add(RasterItem* item)
    {
        if (item->window() && std::exchange(followed, item->window()) != item->window())
            QObject::connect(followed, &QQuickWindow::beforeSynchronizing, followed, &Run, Qt::DirectConnection);
        waiting.insert(item);
    }
    static void Remove(RasterItem* item)
    {
        waiting.remove(item);
        Unwatch(item);
    }
    // Items that may be drawn in pieces, which must be drawn whole again as soon as they fade.
    static void Watch(RasterItem* item) { watched.insert(item); }
    static void Unwatch(RasterItem* item) { watched.remove(item); }

private:
    struct Job {
        RasterItem* item;
        QRectF area;
        QSize pixels;
        QImage image;
    };
    // Rows of a job's image, painted by one processor.
    struct Band {
        Job* job;
        int top;
        int rows;
        uchar* bits = nullptr;
        qsizetype bytesPerLine = 0;
    };

    static void Run();

    static inline QPointer<QQuickWindow> followed;
    static inline QSet<RasterItem*> waiting;
    static inline QSet<RasterItem*> watched;
};

void PaintAhead::Run()
{
    // A fade of the item or of what holds it changes nothing in the item itself.
    for (RasterItem* item : std::as_const(watched)) {
        if (item->isVisible() && item->drawnInPieces != AtFullOpacity(item))
            item->update();
    }

    std::map<QString, Job> jobs;
    for (RasterItem* item : std::exchange(waiting, {})) {
        if (!item->PaintsOnAnyThread() || !item->isVisible() || item->painted || item->paintedInto ||
            item->PaintedArea().isEmpty())
            continue;
        if (LeftUnpainted(item))
            continue;
        const QRectF area = item->PaintedArea();
        const QSize pixels = PixelsFor(area.size(), Stage::PixelScale() * item->Resolution());
        const QString look = item->LookKey();
        const QString key = look.isEmpty() ? QString::asprintf("#%p", item) : TextureKey(look, area, pixels);
        if (!liveTextures.contains(key) && !recentImages.contains(key))
            jobs.try_emplace(key, Job{item, area, pixels});
    }

    std::vector<Band> bands;
    for (auto& [key, job] : jobs) {
        const int height = job.pixels.height();
        const qint64 count = job.item->PaintsInBands()
                                 ? std::clamp<qint64>(qint64(job.pixels.width()) * height / BAND_PIXELS, 1, height)
                                 : 1;
        const int rows = static_cast<int>((height + count - 1) / count);
        for (int top = 0; top < height; top += rows)
            bands.push_back({&job, top, std::min(rows, height - top)});
    }
    if (bands.size() < 2)
        return;
    for (auto& [key, job] : jobs) {
        job.image = QImage(job.pixels, QImage::Format_ARGB32_Premultiplied);
        job.image.fill(Qt::transparent);
    }
    for (Band& band : bands) {
        band.bits = band.job->image.bits();
        band.bytesPerLine = band.job->image.bytesPerLine();
    }
    // The largest first, so that none is left to start at the end.
    std::ranges::stable_sort(bands, std::greater{},
                             [](const Band& band) { return band.job->pixels.width() * band.rows; });

    static QThreadPool painters;
    for (const Band& band : bands) {
        painters.start([band] {
            const Job& job = *band.job;
            job.item->PaintRows(band.bits, band.bytesPerLine, job.pixels, band.top, band.rows, job.area);
        });
    }
    painters.waitForDone();
    for (auto& [key, job] : jobs) {
        if (key.startsWith('#')) {
            job.item->paintedAhead = std::move(job.image);
            job.item->paintedAheadArea = job.area;
        } else {
            recentImages.insert(key, new QImage(job.image), job.image.sizeInBytes());
        }
    }
}

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

RasterItem::~RasterItem()
{
    PaintAhead::Remove(this);
    unpainted.remove(this);
}

void RasterItem::SetPaintingCulled(bool paints)
{
    paintingCulled = paints;
    if (!paints)
        return;
    for (RasterItem* item : std::exchange(unpainted, {})) {
        PaintAhead::Add(item);
        item->update();
    }
}

void RasterItem::SetPaintedInto(bool into)
{
    if (std::exchange(paintedInto, into) == into)
        return;
    if (into)
        update();
    else
        Repaint();
}

void RasterItem::Repaint()
{
    painted = false;
    paintedAhead = {};
    PaintAhead::Add(this);
    update();
    Q_EMIT repainted();
}

void RasterItem::Remeasure()
{
    measured = false;
    painted = false;
    paintedAhead = {};
    CatchUp();
}

void RasterItem::CatchUp()
{
    if (!isComponentComplete() || !isVisible())
        return;
    if (!std::exchange(followsWindow, true)) {
        connect(Stage::Window(), &QWindow::widthChanged, this, &RasterItem::Resized);
        connect(Stage::Window(), &QWindow::heightChanged, this, &RasterItem::Resized);
        connect(Stage::Window(), &QWindow::screenChanged, this, &RasterItem::Resized);
    }
    if (!std::exchange(measured, true))
        Measure();
    PaintAhead::Add(this);
    update();
    Q_EMIT repainted();
}

void RasterItem::Resized()
{
    resizeFrame = GameLoop::FrameCount();
    update();
}

void RasterItem::componentComplete()
{
    QQuickItem::componentComplete();
    CatchUp();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    // An item whose parent is being destroyed turns visible too, but it has left the window by then.
    if ((change == ItemVisibleHasChanged && window()) || (change == ItemSceneChange && data.window))
        CatchUp();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Resized();
}

QImage RasterItem::Rasterise(const QRectF& area, QSize pixels) const
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    PaintRows(image.bits(), image.bytesPerLine(), pixels, 0, pixels.height(), area);
    return image;
}

void RasterItem::PaintRows(uchar* bits, qsizetype bytesPerLine, QSize pixels, int top, int rows,
                           const QRectF& area) const
{
    // Wraps the rows without sharing or copying them, so that other rows of the same image can be painted at once.
    QImage band(bits + top * bytesPerLine, pixels.width(), rows, bytesPerLine, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&band);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(0, -top);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    painter.setPen(Qt::NoPen);
    Paint(painter);
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    if (paintedInto) {
        delete oldNode;
        return nullptr;
    }
    if (LeftUnpainted(this))
        return oldNode;
    const QImage ahead = std::exchange(paintedAhead, {});
    if (!isVisible())
        return oldNode;
    const QRectF area = PaintedArea();
    if (area.isEmpty()) {
        delete oldNode;
        return nullptr;
    }

    auto* node = oldNode ? static_cast<RasterNode*>(oldNode) : new RasterNode(window());
    const QSize pixels = PixelsFor(area.size(), Stage::PixelScale() * Resolution());
    const bool sameLook = std::exchange(painted, true) && node->texture;
    const bool opaque = AtFullOpacity(this);
    const auto watch = [&] {
        drawnInPieces = node->Split();
        if (node->texture && !node->texture->parts.inside.isEmpty())
            PaintAhead::Watch(this);
        else
            PaintAhead::Unwatch(this);
    };
    if (sameLook && node->InPieces(opaque) != node->Split())
        node->Show(node->texture, area, opaque);
    if (sameLook)
        node->Place(area);
    watch();
    if (sameLook && node->texture->texture->textureSize() == pixels)
        return node;
    if (sameLook && GameLoop::FrameCount() < resizeFrame + SETTLE_FRAMES) {
        update(); // stretched for now
        return node;
    }

    const auto rasterise = [&] { return Rasterise(area, pixels); };
    const QString look = LookKey();
    if (look.isEmpty()) {
        const bool fits = ahead.size() == pixels && paintedAheadArea == area;
        node->Show(Upload(window(), fits ? ahead : rasterise()), area, opaque);
    } else {
        node->Show(SharedTexture(window(), TextureKey(look, area, pixels), rasterise), area, opaque);
    }
    watch();
    return node;
}
