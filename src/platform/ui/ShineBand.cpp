#include "platform/ui/ShineBand.h"

#include "platform/scene/Stage.h"
#include "platform/ui/Pictures.h"

#include <QPainter>

namespace {

// A sweep is painted in this many steps. Bands at the same step look the same, so that cards and buttons of one size
// that shine together share a single painting, and a sweep that comes round again paints nothing anew.
constexpr qreal STEPS = 64;
// Across the band, from its trailing edge to its leading one.
constexpr QPointF ACROSS(0.92, 0.39);

qreal Step(qreal position)
{
    return std::round(position * STEPS) / STEPS;
}

// Where the band lies on a shape, along ACROSS from the shape's top left corner.
struct Band {
    Band(const QRectF& shape, qreal step)
    {
        const qreal span = shape.width() * ACROSS.x() + shape.height() * ACROSS.y();
        width = span * 0.4;
        front = (span + width) * step;
    }

    qreal front;
    qreal width;
};

} // namespace

QRectF ShineBand::Shape() const
{
    return mask->isEmpty() ? boundingRect() : Pictures::Place(mask, boundingRect());
}

// Only the columns that the band crosses, on the texels that a picture of the whole shape would have: the rest of the
// shape would be painted see-through and drawn for nothing in every frame of the sweep.
QRectF ShineBand::PaintedArea() const
{
    if (Step(position) <= 0 || Step(position) >= 1 || strength <= 0)
        return {};
    const QRectF shape = Shape();
    const Band band(shape, Step(position));
    const qreal texel = shape.width() / std::max(1, qRound(shape.width() * Stage::PixelScale() * Resolution()));
    const qreal left = std::floor((band.front - band.width - shape.height() * ACROSS.y()) / ACROSS.x() / texel);
    const qreal right = std::ceil(band.front / ACROSS.x() / texel);
    return shape.intersected(shape.adjusted(left * texel, 0, right * texel - shape.width(), 0));
}

QString ShineBand::LookKey() const
{
    return QString::asprintf("shine|%.0f|%.3f|%.1f|", Step(position) * STEPS, strength(), radius()) +
           (mask->isEmpty() ? QString() : Pictures::Key(mask));
}

// It is painted anew in every frame of a sweep, and is soft enough to be stretched.
qreal ShineBand::Resolution() const
{
    constexpr qreal MOST_PIXELS = 200 * 200;
    return std::min<qreal>(1, std::sqrt(MOST_PIXELS / (width() * height())));
}

void ShineBand::Paint(QPainter& painter) const
{
    const QRectF shape = Shape();
    const Band band(shape, Step(position));
    const QPointF front = shape.topLeft() + ACROSS * band.front;
    const auto light = [this](qreal share) {
        return QColor::fromRgbF(1, 1, 1, float(share * std::min<qreal>(strength, 1)));
    };
    QLinearGradient gradient(front - ACROSS * band.width, front);
    gradient.setStops(
        {{0, light(0)}, {0.2, light(0.45)}, {0.3, light(0.1)}, {0.55, light(1)}, {0.7, light(0.8)}, {1, light(0)}});

    if (mask->isEmpty()) {
        painter.setBrush(gradient);
        painter.drawRoundedRect(shape, radius, radius);
    } else {
        Pictures::Stamp(painter, mask, shape);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shape, gradient);
    }
}
