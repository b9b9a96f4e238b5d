#include "drive/Command.h"
#include "drive/Rig.h"
#include "platform/scene/Stage.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

// Each of the two is drawn in a square this size, over the same flat colour.
constexpr int CELL = 440;
// What rounding leaves between two ways of blending the same texels. A pixel drawn twice, or left out, along an edge
// between tiles is far more.
constexpr int PIXEL_TOLERANCE = 6;

// A wheel's layer, such as "wheels/rim", turned by ANGLE, scaled by SCALE (1) and seen at OPACITY (1), is drawn as a
// Picture of the same name is, pixel for pixel: its tiles leave out no pixel that the picture draws, and draw none
// twice. Both stand in the top left corner of the scene, which is best at 1920x1080.
const Command LAYER_MATCHES("layer-matches", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    const double scale = line.Texts().size() > 2 ? line.Number(2) : 1;
    const double opacity = line.Texts().size() > 3 ? line.Number(3) : 1;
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

    Picture { x: (%1 - width) / 2; y: x; width: %1 / %4; height: width; name: "%2"; rotation: %3; scale: %4; opacity: %5 }
    WheelLayer { x: %1 + (%1 - width) / 2; y: (%1 - height) / 2; width: %1 / %4; height: width; name: "%2"; rotation: %3; scale: %4; opacity: %5 }
}
)")
                     .arg(CELL)
                     .arg(line.Text(0))
                     .arg(line.Number(1))
                     .arg(scale)
                     .arg(opacity)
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
    if (worst > PIXEL_TOLERANCE)
        throw JourneyFailure(
            QString("the layer differs from the picture by %1 at %2, %3").arg(worst).arg(where.x()).arg(where.y()));
});

} // namespace
