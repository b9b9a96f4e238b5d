#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/scene/Stage.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <array>

namespace {

// Each of the two is drawn in a square this size, over the same flat colour.
constexpr int CELL = 440;
// What rounding leaves between two ways of blending the same texels. A pixel drawn twice, or left out, along an edge
// between tiles is far more.
constexpr int PIXEL_TOLERANCE = 6;
// A small picture stretched onto the screen shows its texels as steps along a slanting edge, and shapes drawn in
// its place have smooth ones: they differ by up to this much on those edges. A ray out of place, or of another
// colour or light, is far more.
constexpr int SHAPES_TOLERANCE = 24;
// A soft light has no edges: shapes drawn in place of its picture differ only where the picture's light fades along
// a circle and theirs along a chord, and by the rounding of either, by a level or two; on average over a square, by
// about one. A ring of the light a few levels too light or too dark is more, on average too.
constexpr int GLOW_TOLERANCE = 3;
constexpr double GLOW_BLOCK_TOLERANCE = 2;
// Those steps lie to either side of the smooth edge and even out over a few pixels: over any square of BLOCK pixels a
// side, shapes drawn in the picture's place are as light as it, to within BLOCK_TOLERANCE levels of each colour on
// average. A ray or a glow too light or too dark by a few levels, all along, is not.
constexpr int BLOCK = 8;
constexpr double BLOCK_TOLERANCE = 5;

// How the two are drawn.
struct Look {
    double angle = 0;
    double scale = 1;
    double opacity = 1;
    QString tint = "white";
    // Height over width, and whether the picture is stretched to it rather than fitted.
    double aspect = 1;
    bool stretched = false;
};

// Draws `item` (QML, sized and placed as `Picture` is) beside a Picture named NAME, both with the look's shape, angle,
// scale, opacity and tint, and fails unless the two look the same pixel for pixel. Both stand in the top left corner
// of the scene, which is best at 1920x1080. With a `blockTolerance`, it also fails unless they are as light on average
// over each square of BLOCK pixels, to within that many levels.
void Compare(Rig& rig, const QString& name, const Look& look, const QString& item, int tolerance,
             double blockTolerance = 0)
{
    rig.RequireStarted();
    const QString placed = QString("width: %1 / %4; height: width * %7; name: \"%2\"; rotation: %3; scale: %4; "
                                   "opacity: %5; tint: \"%6\"")
                               .arg(CELL)
                               .arg(name)
                               .arg(look.angle)
                               .arg(look.scale)
                               .arg(look.opacity)
                               .arg(look.tint)
                               .arg(look.aspect);
    QQmlComponent view(Stage::Engine());
    view.setData(QString(R"(
import QtQuick
import Felmarsh.Platform
import Felmarsh.Progression
Rectangle {
    z: 1e6
    width: 2 * %1
    height: %1
    color: "#3a5f9e"

    Picture { x: (%1 - width) / 2; y: (%1 - height) / 2; fillMode: %4; %2 }
    %3 { x: %1 + (%1 - width) / 2; y: (%1 - height) / 2; %2 }
}
)")
                     .arg(CELL)
                     .arg(placed, item, look.stretched ? "Picture.Stretch" : "Picture.Fit")
                     .toUtf8(),
                 {});
    QQuickItem* cells = Stage::Instantiate(view, Stage::Scene());
    if (!cells)
        throw JourneyFailure(view.errorString());
    rig.RunFrames(2);
    const QImage picture = Stage::Window()->grabWindow().convertToFormat(QImage::Format_RGB32);
    delete cells;
    // In a window of the layout's own size, so that both cells start on a whole pixel.
    const int side = qRound(CELL * Stage::PixelScale());
    int worst = 0;
    QPoint where;
    for (int y = 0; y < side; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < side; ++x) {
            const QRgb left = row[x];
            const QRgb right = row[x + side];
            const int most = std::max({std::abs(qRed(left) - qRed(right)), std::abs(qGreen(left) - qGreen(right)),
                                       std::abs(qBlue(left) - qBlue(right))});
            if (most > worst)
                std::tie(worst, where) = std::pair(most, QPoint(x, y));
        }
    }
    if (worst > tolerance)
        throw JourneyFailure(
            QString("the layer differs from the picture by %1 at %2, %3").arg(worst).arg(where.x()).arg(where.y()));
    if (blockTolerance == 0)
        return;
    for (int top = 0; top + BLOCK <= side; top += BLOCK) {
        for (int left = 0; left + BLOCK <= side; left += BLOCK) {
            std::array<int, 3> lighter = {};
            for (int y = top; y < top + BLOCK; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
                for (int x = left; x < left + BLOCK; ++x) {
                    lighter[0] += qRed(row[x + side]) - qRed(row[x]);
                    lighter[1] += qGreen(row[x + side]) - qGreen(row[x]);
                    lighter[2] += qBlue(row[x + side]) - qBlue(row[x]);
                }
            }
            const double most = std::ranges::max(lighter, {}, [](int sum) { return std::abs(sum); });
            if (std::abs(most) / (BLOCK * BLOCK) > blockTolerance)
                throw JourneyFailure(QString("the layer is %1 levels %2 than the picture on average at %3, %4")
                                         .arg(std::abs(most) / (BLOCK * BLOCK), 0, 'f', 1)
                                         .arg(most > 0 ? "lighter" : "darker")
                                         .arg(left)
                                         .arg(top));
        }
    }
}

// A wheel's layer, such as "wheels/rim", turned by ANGLE, scaled by SCALE (1) and seen at OPACITY (1), is drawn as a
// Picture of the same name is, pixel for pixel: its tiles leave out no pixel that the picture draws, and draw none
// twice.
const Command LAYER_MATCHES("layer-matches", [](Rig& rig, const Line& line) {
    Look look{.angle = line.Number(1)};
    if (line.Texts().size() > 2)
        look.scale = line.Number(2);
    if (line.Texts().size() > 3)
        look.opacity = line.Number(3);
    Compare(rig, line.Text(0), look, "WheelLayer", PIXEL_TOLERANCE);
});

// The rays behind a wheel, turned by ANGLE, scaled by SCALE (1), seen at OPACITY (1) and tinted TINT (white), look
// as the picture of a sunburst does, but for the steps of its texels, which even out over a few pixels.
const Command SUNBURST_MATCHES("sunburst-matches", [](Rig& rig, const Line& line) {
    Look look{.angle = line.Number(0)};
    if (line.Texts().size() > 1)
        look.scale = line.Number(1);
    if (line.Texts().size() > 2)
        look.opacity = line.Number(2);
    if (line.Texts().size() > 3)
        look.tint = line.Text(3);
    Compare(rig, "ui/sunburst", look, "WheelSunburst", SHAPES_TOLERANCE, BLOCK_TOLERANCE);
});

// A soft light, as high as ASPECT times its width, turned by ANGLE (0), scaled by SCALE (1), seen at OPACITY (1) and
// tinted TINT (white), looks as the picture of a glow stretched to that shape does, to within a few levels.
const Command GLOW_MATCHES("glow-matches", [](Rig& rig, const Line& line) {
    Look look{.aspect = line.Number(0), .stretched = true};
    if (line.Texts().size() > 1)
        look.angle = line.Number(1);
    if (line.Texts().size() > 2)
        look.scale = line.Number(2);
    if (line.Texts().size() > 3)
        look.opacity = line.Number(3);
    if (line.Texts().size() > 4)
        look.tint = line.Text(4);
    Compare(rig, "ui/glow", look, "GlowShape", GLOW_TOLERANCE, GLOW_BLOCK_TOLERANCE);
});

} // namespace
