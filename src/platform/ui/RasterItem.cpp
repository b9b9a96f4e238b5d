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

using Texture = std::shared_ptr<QSGTexture>;

// The textures on the screen now, and the images that the next scene or popup is likely to want again.
QHash<QString, std::weak_ptr<QSGTexture>> liveTextures;
QCache<QString, QImage> recentImages(IMAGE_CACHE_BYTES);

QSGTexture* Upload(QQuickWindow* window, const QImage& image)
{
    return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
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
    static void Remove(const RasterItem* item) { waiting.remove(item); }

private:
    struct Job {
        const RasterItem* item;
        QRectF area;
        QSize pixels;
        QImage image;
    };

    static void Run();

    static inline QPointer<QQuickWindow> followed;
    static inline QSet<const RasterItem*> waiting;
};

void PaintAhead::Run()
{
    std::map<QString, Job> jobs;
    for (const RasterItem* item : std::exchange(waiting, {})) {
        if (!item->PaintsOnAnyThread() || !item->isVisible() || item->painted || item->PaintedArea().isEmpty())
            continue;
        const QRectF area = item->PaintedArea();
        const QSize pixels = PixelsFor(area.size(), Stage::PixelScale() * item->Resolution());
        const QString key = TextureKey(item->LookKey(), area, pixels);
        if (!liveTextures.contains(key) && !recentImages.contains(key))
            jobs.try_emplace(key, Job{item, area, pixels});
    }
    if (jobs.size() < 2)
        return;

    static QThreadPool painters;
    for (auto& [key, job] : jobs)
        painters.start([&job] { job.image = job.item->Rasterise(job.area, job.pixels); });
    painters.waitForDone();
    for (const auto& [key, job] : jobs)
        recentImages.insert(key, new QImage(job.image), job.image.sizeInBytes());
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
    PaintAhead::Add(this);
    update();
}

void RasterItem::Remeasure()
{
    measured = false;
    painted = false;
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
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(pixels.width() / area.width(), pixels.height() / area.height());
    painter.translate(-area.topLeft());
    painter.setPen(Qt::NoPen);
    Paint(painter);
    return image;
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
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
        node->Show(Texture(Upload(window(), rasterise())));
    } else {
        node->Show(SharedTexture(window(), TextureKey(look, area, pixels), rasterise));
    }
    return node;
}
