#include "platform/ui/RasterItem.h"

#include "platform/scene/GameLoop.h"
#include "platform/scene/Stage.h"

#include <QCache>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QThreadPool>

namespace {

// A size counts as animated until it has stood still for this long.
constexpr int SETTLE_FRAMES = 4;
constexpr int MAX_TEXTURE_SIDE = 4096;
constexpr qsizetype IMAGE_CACHE_BYTES = 96 << 20;
// A larger image is painted in bands of about this many pixels, each on its own processor: a scene's background
// alone would otherwise take as long as all its other pictures together.
constexpr qint64 BAND_PIXELS = 96 << 10;

using Texture = std::shared_ptr<QSGTexture>;

// The textures on the screen now, and the images that the next scene or popup is likely to want again.
QHash<QString, std::weak_ptr<QSGTexture>> liveTextures;
QCache<QString, QImage> recentImages(IMAGE_CACHE_BYTES);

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

// A picture without a single see-through pixel, such as a background, becomes an opaque texture: it is drawn without
// blending, and hides from the renderer what lies beneath it.
QSGTexture* Upload(QQuickWindow* window, const QImage& image)
{
    QImage uploaded = image;
    if (image.format() == QImage::Format_ARGB32_Premultiplied && IsOpaque(image))
        uploaded.reinterpretAsFormat(QImage::Format_RGB32);
    return window->createTextureFromImage(uploaded, QQuickWindow::TextureCanUseAtlas);
}

Texture SharedTexture(QQuickWindow* window, const QString& key, const std::function<QImage()>& rasterise)
{
    if (Texture texture = liveTextures.value(key).lock())
        return texture;
    const QImage* recent = recentImages[key];
    const QImage image = recent ? *recent : rasterise();
    if (!recent)
        recentImages.insert(key, new QImage(image), image.sizeInBytes());
    const Texture texture(Upload(window, image), [key](QSGTexture* unused) {
        liveTextures.remove(key);
        delete unused;
    });
    liveTextures.insert(key, texture);
    return texture;
}

// Keeps a texture alive for as long as the scene graph shows it.
struct RasterNode : QSGNode {
    explicit RasterNode(QQuickWindow* window) : image(window->createImageNode())
    {
        image->setFiltering(QSGTexture::Linear);
    }

    void Show(Texture shown)
    {
        image->setTexture(shown.get());
        image->setSourceRect(QRectF({}, shown->textureSize()));
        texture = std::move(shown);
        // The software renderer looks at the texture as soon as the node has a parent.
        if (!image->parent())
            appendChildNode(image);
    }

    QSGImageNode* image;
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
    static void Remove(RasterItem* item) { waiting.remove(item); }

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
};

void PaintAhead::Run()
{
    std::map<QString, Job> jobs;
    for (RasterItem* item : std::exchange(waiting, {})) {
        if (!item->PaintsOnAnyThread() || !item->isVisible() || item->painted || item->PaintedArea().isEmpty())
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
}

void RasterItem::Repaint()
{
    painted = false;
    paintedAhead = {};
    PaintAhead::Add(this);
    update();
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
    node->image->setRect(area);
    if (sameLook && node->texture->textureSize() == pixels)
        return node;
    if (sameLook && GameLoop::FrameCount() < resizeFrame + SETTLE_FRAMES) {
        update(); // stretched for now
        return node;
    }

    const auto rasterise = [&] { return Rasterise(area, pixels); };
    const QString look = LookKey();
    if (look.isEmpty()) {
        const bool fits = ahead.size() == pixels && paintedAheadArea == area;
        node->Show(Texture(Upload(window(), fits ? ahead : rasterise())));
    } else {
        node->Show(SharedTexture(window(), TextureKey(look, area, pixels), rasterise));
    }
    return node;
}
