/*
 * Sizes and paints one named picture, leaving lookup and drawing to Pictures. Measuring stores the
 * natural size, from which the implicit size and the painted area follow. Painting draws first,
 * then cuts the corners, recolours and overlays, each step working on the pixels that the last one
 * left.
 */
#include "platform/ui/Picture.h"

#include "platform/ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void Recolour(QImage& image, const QColor& tint, bool grey)
{
    // Pixels and factor are both premultiplied, so their channels multiply directly: a red tint at
    // alpha 128 becomes (128, 0, 0, 128), and opaque white turns into just that.
    const QRgb factor = qPremultiply(tint.rgba());
    const std::span pixels(reinterpret_cast<QRgb*>(image.bits()), size_t(image.width()) * image.height());
    for (QRgb& pixel : pixels) {
        if (pixel == 0)
            continue;
        if (grey)
            pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
        pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                      qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
    }
}

// Erases rather than clips, since a clip has jagged edges.
void RoundCorners(QPainter& painter, const QRectF& area, qreal radius)
{
    QPainterPath corners;
    // Under the path's default odd-even fill the rounded rectangle is a hole in this larger one,
    // so only what lies outside it is erased.
    corners.addRect(area.adjusted(-2, -2, 2, 2));
    corners.addRoundedRect(area, radius, radius);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(corners, Qt::black);
}

} // namespace

void Picture::Measure()
{
    naturalSize = Pictures::NaturalSize(name);
    if (Pictures::Key(name) != name())
        Pictures::OnRegistered.AddListener(this, &Picture::ImageRegistered);
    KeepShape();
}

void Picture::ImageRegistered(const QString& registeredName)
{
    if (registeredName == name())
        Remeasure();
}

// Derives the free side from the one that is set: a natural 200 by 100 at width 50 gets the
// implicit height 50 * 100 / 200 = 25. With both or neither set, the natural size stands.
void Picture::KeepShape()
{
    QSizeF size = naturalSize;
    if (!size.isEmpty() && widthValid() && !heightValid())
        size.setHeight(width() * size.height() / size.width());
    else if (!size.isEmpty() && heightValid() && !widthValid())
        size.setWidth(height() * size.width() / size.height());
    setImplicitSize(size.width(), size.height());
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    RasterItem::geometryChange(now, before);
    if (now.size() != before.size())
        KeepShape();
}

QRectF Picture::PaintedArea() const
{
    if (naturalSize.isEmpty())
        return {};
    return fillMode == Fit ? Pictures::Place(name, boundingRect()) : boundingRect();
}

QString Picture::LookKey() const
{
    return Pictures::Key(name) + QString::asprintf("|%d|%x|%d%d|%.1f|%x", fillMode(), tint->rgba(), grey(), mirror(),
                                                   radius(), overlay->rgba());
}

void Picture::Paint(QPainter& painter) const
{
    const QRectF area = PaintedArea();
    if (mirror)
        painter.setTransform(QTransform(-1, 0, 0, 1, width(), 0), true);
    Pictures::Draw(painter, name,
                   fillMode == Crop ? Pictures::Place(name, area, Qt::KeepAspectRatioByExpanding) : area);
    if (radius > 0)
        RoundCorners(painter, area, radius);
    // Needs a QImage of 32-bit premultiplied pixels as the device. Coming before the overlay, it
    // leaves that colour untinted.
    if (grey || tint() != Qt::white)
        Recolour(*static_cast<QImage*>(painter.device()), tint, grey);
    if (overlay->alpha() > 0) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(area.adjusted(-1, -1, 1, 1), overlay);
    }
}
