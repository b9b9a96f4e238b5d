/*
 * Resolves a picture's name to a registered image or, failing that, to an SVG drawing in the
 * resources, and measures, places and draws it. The tables here are shared by the whole program:
 * images by name, sizes of drawings once read, and finished stamps by key and pixel size.
 */
#include "platform/ui/Pictures.h"

#include <QCache>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

constexpr qsizetype STAMP_CACHE_BYTES = 16 << 20;

QHash<QString, QImage> registered;
QHash<QString, QSizeF> drawingSizes;
QCache<QString, QImage> stamps(STAMP_CACHE_BYTES);

QString PathOf(const QString& name)
{
    return ":/art/" + name + ".svg";
}

// Reads only the first element: a layout needs the size long before, or without, anything being drawn.
QSizeF ReadSize(const QString& name)
{
    QFile file(PathOf(name));
    if (!file.open(QIODevice::ReadOnly))
        return {0, 0};
    QXmlStreamReader reader(&file);
    reader.readNextStartElement();
    const QXmlStreamAttributes svg = reader.attributes();
    const QList<QStringView> viewBox = svg.value("viewBox").split(u' ');
    // The view box counts only when no width is given: "0 0 64 32" then yields 64 by 32.
    if (!svg.hasAttribute("width") && viewBox.size() == 4)
        return {viewBox[2].toDouble(), viewBox[3].toDouble()};
    return {svg.value("width").toDouble(), svg.value("height").toDouble()};
}

QSize DevicePixels(const QPainter& painter, const QRectF& target)
{
    // At least one pixel each way, since an image without pixels could not be painted into. A
    // target of 24 by 24 under a scale of 1.5 gives 36 by 36.
    return painter.transform().mapRect(target).size().toSize().expandedTo({1, 1});
}

} // namespace

bool Pictures::Exists(const QString& name)
{
    return registered.contains(name) || QFile::exists(PathOf(name));
}

void Pictures::Register(const QString& name, const QImage& image)
{
    // Stored before the event, so that listeners who measure again find the new image.
    registered.insert(name, image);
    OnRegistered.Invoke(name);
}

QSizeF Pictures::NaturalSize(const QString& name)
{
    if (name.isEmpty())
        return {0, 0};
    if (registered.contains(name))
        return registered[name].size();
    if (!drawingSizes.contains(name)) {
        // A failed read is kept too, as an empty size, so a missing drawing is looked for and
        // warned of once.
        drawingSizes.insert(name, ReadSize(name));
        if (drawingSizes[name].isEmpty())
            qWarning("There is no picture \"%s\"", qUtf8Printable(name));
    }
    return drawingSizes[name];
}

QRectF Pictures::Place(const QString& name, const QRectF& box, Qt::AspectRatioMode mode)
{
    const QSizeF natural = NaturalSize(name);
    if (natural.isEmpty())
        return {};
    // For a natural 200 by 100 in a box of 50 by 50, keeping inside gives 50 by 25, and covering
    // gives 100 by 50, which overhangs by 25 on the left and right.
    QRectF place({}, natural.scaled(box.size(), mode));
    place.moveCenter(box.center());
    return place;
}

void Pictures::Draw(QPainter& painter, const QString& name, const QRectF& target)
{
    if (registered.contains(name)) {
        // The painter's own scaling is grainy when it shrinks a photograph much.
        const QSize pixels = DevicePixels(painter, target);
        painter.drawImage(target, registered[name].scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    } else if (!NaturalSize(name).isEmpty()) {
        QSvgRenderer(PathOf(name)).render(&painter, target);
    }
}

void Pictures::Stamp(QPainter& painter, const QString& name, const QRectF& target)
{
    const QSize pixels = DevicePixels(painter, target);
    // The key changes when a registered image is replaced, so its old stamps are no longer found
    // and drop out as the cache fills.
    const QString key = Key(name) + QString::asprintf("|%dx%d", pixels.width(), pixels.height());
    if (const QImage* kept = stamps[key]) {
        painter.drawImage(target, *kept);
        return;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter stampPainter(&image);
        Draw(stampPainter, name, image.rect());
    }
    painter.drawImage(target, image);
    // The cache owns the copy and may delete it at once if it costs more than the whole limit,
    // hence the drawing from the local image.
    stamps.insert(key, new QImage(image), image.sizeInBytes());
}

QString Pictures::Key(const QString& name)
{
    return registered.contains(name) ? name + '#' + QString::number(registered[name].cacheKey()) : name;
}
