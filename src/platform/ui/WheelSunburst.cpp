#include "platform/ui/WheelSunburst.h"

#include "platform/scene/Stage.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/ShadedShapes.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// What "ui/sunburst" is made of, in its own units: RAYS rays, each RAY_DEGREES wide and one of them straight up,
// whose light fades from RAY_ALPHA at the middle to nothing at RADIUS; over them, a round glow that fades by these
// steps to nothing at GLOW_RADIUS.
constexpr qreal SIDE = 1024;
constexpr qreal RADIUS = 512;
constexpr int RAYS = 18;
constexpr qreal RAY_DEGREES = 10;
constexpr qreal RAY_ALPHA = 0.8;
constexpr qreal GLOW_RADIUS = 300;
struct GlowStep {
    qreal at; // share of GLOW_RADIUS
    qreal alpha;
};
constexpr std::array GLOW = {GlowStep{0, 0.6}, GlowStep{0.45, 0.3}, GlowStep{0.75, 0.08}, GlowStep{1, 0}};

// The rings of corners: at each of the glow's steps, and close enough where the glow lies over the rays that the
// light between them is as the picture's. No more: without a graphics card every triangle costs as much as many
// pixels, and a sunburst cut finer drew slower than its picture.
constexpr std::array RINGS = {70., 135., 180., 225., 300., 512.};
// Parts of a ray, and of the gap to the next, between corners. A single one keeps the glow round to within a
// level of colour.
constexpr int STEPS_ACROSS = 1;
// A picture painted and stretched onto the screen has soft edges: its painted edge, and the blending of its
// texels. Each edge of a ray fades over this many texels to either side.
constexpr qreal EDGE_TEXELS = 0.9;
// Near the middle, where the rays are narrower than their soft edges, they blur into one light: from this many
// times the width of an edge inwards, with the rays' light spread evenly at the very middle.
constexpr qreal BLURRED_EDGES = 11;
constexpr qreal MOST_EDGE_DEGREES = 2;

qreal RayLight(qreal radius)
{
    return RAY_ALPHA * std::max(0., 1 - radius / RADIUS);
}

qreal GlowLight(qreal radius)
{
    const qreal at = radius / GLOW_RADIUS;
    for (size_t step = 1; step < GLOW.size(); ++step) {
        if (at <= GLOW[step].at) {
            const qreal share = (at - GLOW[step - 1].at) / (GLOW[step].at - GLOW[step - 1].at);
            return GLOW[step - 1].alpha + share * (GLOW[step].alpha - GLOW[step - 1].alpha);
        }
    }
    return 0;
}

struct Corner {
    qreal degrees;
    bool inRay;
};

// The corners of one ring, clockwise from the first ray's left edge: a ray's edge fades from its inside to its
// outside between two corners, one to either side.
std::vector<Corner> Ring(qreal edgeDegrees)
{
    std::vector<Corner> corners;
    const qreal gap = 360. / RAYS - RAY_DEGREES;
    for (int ray = 0; ray < RAYS; ++ray) {
        const qreal left = ray * 360. / RAYS - RAY_DEGREES / 2;
        const qreal right = left + RAY_DEGREES;
        corners.push_back({left + edgeDegrees, true});
        for (int step = 1; step < STEPS_ACROSS; ++step)
            corners.push_back({left + step * RAY_DEGREES / STEPS_ACROSS, true});
        corners.push_back({right - edgeDegrees, true});
        corners.push_back({right + edgeDegrees, false});
        for (int step = 1; step < STEPS_ACROSS; ++step)
            corners.push_back({right + step * gap / STEPS_ACROSS, false});
        corners.push_back({right + gap - edgeDegrees, false});
    }
    return corners;
}

// The rings of corners within `area`, their light multiplied by `tint`, and the triangles between them that have
// any light.
QSGGeometry* Shapes(const QRectF& area, QColor tint, qreal edge)
{
    const QRgb colour = qPremultiply(tint.rgba());
    std::vector<qreal> rings = {0, std::min(BLURRED_EDGES * edge, RINGS.front() / 2)};
    rings.insert(rings.end(), RINGS.begin(), RINGS.end());
    const size_t across = Ring(0).size();
    std::vector<QSGGeometry::ColoredPoint2D> corners;
    corners.reserve(rings.size() * across);
    for (const qreal radius : rings) {
        const qreal edgeDegrees =
            radius > 0 ? std::min(MOST_EDGE_DEGREES, edge / radius * 180 / std::numbers::pi) : MOST_EDGE_DEGREES;
        const qreal glow = GlowLight(radius);
        const qreal inRay = RayLight(radius) + glow - RayLight(radius) * glow;
        const qreal even = glow + (inRay - glow) * RAYS * RAY_DEGREES / 360;
        for (const Corner& corner : Ring(edgeDegrees)) {
            const qreal light = radius == 0 ? even : corner.inRay ? inRay : glow;
            const qreal angle = corner.degrees * std::numbers::pi / 180;
            const auto channel = [&](int value) { return static_cast<uchar>(std::lround(light * value)); };
            QSGGeometry::ColoredPoint2D point;
            point.set(float(area.left() + (SIDE / 2 + radius * std::sin(angle)) / SIDE * area.width()),
                      float(area.top() + (SIDE / 2 - radius * std::cos(angle)) / SIDE * area.height()),
                      channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)), channel(qAlpha(colour)));
            corners.push_back(point);
        }
    }
    std::vector<quint16> indices;
    for (size_t ring = 0; ring + 1 < rings.size(); ++ring) {
        for (size_t corner = 0; corner < across; ++corner) {
            const auto at = [&](size_t r, size_t c) { return static_cast<quint16>(r * across + c % across); };
            const std::array quad = {at(ring, corner), at(ring, corner + 1), at(ring + 1, corner + 1),
                                     at(ring + 1, corner)};
            if (std::ranges::all_of(quad, [&](quint16 index) { return corners[index].a == 0; }))
                continue;
            indices.insert(indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
        }
    }
    return ShadedTriangles(corners, indices);
}

} // namespace

WheelSunburst::WheelSunburst(QQuickItem* parent) : WheelLayer(parent)
{
    name = QStringLiteral("ui/sunburst");
}

QSGNode* WheelSunburst::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return WheelLayer::updatePaintNode(oldNode, data);
    if (!isVisible())
        return oldNode;
    const QRectF area = Pictures::Place(name, boundingRect());
    if (area.isEmpty()) {
        delete oldNode;
        return nullptr;
    }
    // The picture would be painted with as many texels as it has pixels on the screen, before the item's scale.
    const qreal texels = std::min<qreal>(area.width() * Stage::PixelScale(), 4096);
    return ShadedNode(oldNode, Shapes(area, tint, EDGE_TEXELS * SIDE / texels));
}
