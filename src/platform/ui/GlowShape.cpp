#include "platform/ui/GlowShape.h"

#include "platform/ui/ShadedShapes.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// What "ui/glow" is made of: white light that fades by these steps, in a straight line between them, from the middle
// to nothing at its edge.
struct Step {
    qreal at; // share of the radius
    qreal alpha;
};
constexpr std::array STEPS = {Step{0, 1}, Step{0.45, 0.5}, Step{0.75, 0.13}, Step{1, 0}};
// Corners around each ring. Between two of them the light fades along a chord rather than a circle; with this many,
// it is round to within a level of colour on the largest glows, and the whole light is a few hundred triangles.
// Without a graphics card every triangle costs as much as many pixels.
constexpr int AROUND = 32;

// A fan around the middle, then a band of quads between each two rings, their corners shaded by `tint` times the
// light at their ring.
QSGGeometry* Shapes(const QRectF& area, QColor tint)
{
    const QRgb colour = qPremultiply(tint.rgba());
    const QPointF middle = area.center();
    std::vector<QSGGeometry::ColoredPoint2D> corners;
    corners.reserve(1 + (STEPS.size() - 1) * AROUND);
    const auto shaded = [&](qreal x, qreal y, qreal light) {
        // As the picture's own pixels are: its light to a level, multiplied by the tint and rounded down. Where
        // many small lights lie over each other, the levels that rounding leaves out add up.
        const long level = std::lround(light * 255);
        const auto channel = [&](int value) { return static_cast<uchar>(level * value / 255); };
        QSGGeometry::ColoredPoint2D point;
        point.set(float(x), float(y), channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)),
                  channel(qAlpha(colour)));
        corners.push_back(point);
    };
    shaded(middle.x(), middle.y(), STEPS.front().alpha);
    for (size_t ring = 1; ring < STEPS.size(); ++ring) {
        for (int corner = 0; corner < AROUND; ++corner) {
            const qreal angle = 2 * std::numbers::pi * corner / AROUND;
            shaded(middle.x() + STEPS[ring].at * area.width() / 2 * std::cos(angle),
                   middle.y() + STEPS[ring].at * area.height() / 2 * std::sin(angle), STEPS[ring].alpha);
        }
    }
    const auto at = [](size_t ring, int corner) {
        return static_cast<quint16>(1 + (ring - 1) * AROUND + corner % AROUND);
    };
    std::vector<quint16> indices;
    for (int corner = 0; corner < AROUND; ++corner)
        indices.insert(indices.end(), {0, at(1, corner), at(1, corner + 1)});
    for (size_t ring = 1; ring + 1 < STEPS.size(); ++ring) {
        for (int corner = 0; corner < AROUND; ++corner)
            indices.insert(indices.end(), {at(ring, corner), at(ring + 1, corner), at(ring + 1, corner + 1),
                                           at(ring, corner), at(ring + 1, corner + 1), at(ring, corner + 1)});
    }
    return ShadedTriangles(corners, indices);
}

} // namespace

GlowShape::GlowShape(QQuickItem* parent) : WheelLayer(parent)
{
    name = QStringLiteral("ui/glow");
}

QSGNode* GlowShape::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return WheelLayer::updatePaintNode(oldNode, data);
    if (!isVisible())
        return oldNode;
    const QRectF area = Placed();
    if (area.isEmpty() || tint->alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    return ShadedNode(oldNode, Shapes(area, tint));
}
