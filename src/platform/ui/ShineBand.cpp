#include "platform/ui/ShineBand.h"

#include "platform/ui/Pictures.h"

#include <QPainter>

namespace {

// A sweep is painted in this many steps. Bands at the same step look the same, so that cards and buttons of one size
// that shine together share a single painting, and a sweep that comes round again paints nothing anew.
constexpr qreal STEPS = 64;

qreal Step(qreal position)
{
    return std::round(position * STEPS) / STEPS;
}

} // namespace

QRectF ShineBand::PaintedArea() const
{
    if (Step(position) <= 0 || Step(position) >= 1 || strength <= 0)
        return {};
    return mask->isEmpty() ? boundingRect() : Pictures::Place(mask, boundingRect());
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
    constexpr QPointF ACROSS(0.92, 0.39);
    const QRectF area = PaintedArea();
    const qreal span = area.width() * ACROSS.x() + area.height() * ACROSS.y();
    const qreal band = span * 0.4;
    const QPointF front = area.topLeft() + ACROSS * (span + band) * Step(position);
    const auto light = [this](qreal share) {
        return QColor::fromRgbF(1, 1, 1, float(share * std::min<qreal>(strength, 1)));
    };
    QLinearGradient gradient(front - ACROSS * band, front);
    gradient.setStops(
        {{0, light(0)}, {0.2, light(0.45)}, {0.3, light(0.1)}, {0.55, light(1)}, {0.7, light(0.8)}, {1, light(0)}});

    if (mask->isEmpty()) {
        painter.setBrush(gradient);
        painter.drawRoundedRect(area, radius, radius);
    } else {
        Pictures::Stamp(painter, mask, area);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(area, gradient);
    }
}
