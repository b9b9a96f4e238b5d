#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Stage.h"

#include <QDir>
#include <QQuickWindow>

namespace {

// A blank or flat window has a handful; any screen of the game has thousands.
constexpr qsizetype LEAST_COLOURS = 1000;

const Command DRAWN("drawn", [](Rig& rig, const Line&) {
    rig.RequireStarted();
    const QImage picture = Screen::Picture().convertToFormat(QImage::Format_RGB32);
    if (Stage::Window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        throw JourneyFailure("the window is not drawn with OpenGL");
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
    const QSet<QRgb> colours(pixels, pixels + picture.width() * picture.height());
    if (colours.size() < LEAST_COLOURS)
        throw JourneyFailure(QString("the window shows only %1 colours").arg(colours.size()));
});

// Pictures are compared this small, which keeps them small in the repository, and is still enough to see a moved,
// missing or recoloured part of a screen.
constexpr int COMPARED_WIDTH = 320;
// A part of a colour channel's range. A pixel that differs by more than this differs; less is text smoothed
// differently or a shine a frame apart.
constexpr int PIXEL_TOLERANCE = 40;
constexpr double MOST_DIFFERING_SHARE = 0.005;

QImage Small(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32).scaledToWidth(COMPARED_WIDTH, Qt::SmoothTransformation);
}

// The share of pixels that differ, or 1 for pictures of other shapes.
double DifferingShare(const QImage& picture, const QImage& expected)
{
    if (picture.size() != expected.size())
        return 1;
    qsizetype differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* expectedRow = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const int most = std::max({std::abs(qRed(row[x]) - qRed(expectedRow[x])),
                                       std::abs(qGreen(row[x]) - qGreen(expectedRow[x])),
                                       std::abs(qBlue(row[x]) - qBlue(expectedRow[x]))});
            differing += most > PIXEL_TOLERANCE;
        }
    }
    return static_cast<double>(differing) / (picture.width() * picture.height());
}

// Compares the window with a kept picture, or with FELMARSH_RENEW_PICTURES set, keeps the window as that picture.
// A window that differs is saved beside the current folder's looks/ for a look.
const Command LOOKS_LIKE("looks-like", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    const QString path = line.Text(0);
    const QImage picture = Small(Screen::Picture());
    if (!qEnvironmentVariableIsEmpty("FELMARSH_RENEW_PICTURES")) {
        if (!picture.save(path))
            throw JourneyFailure("cannot write " + path);
        return;
    }
    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull())
        throw JourneyFailure("there is no picture " + path);
    if (const double share = DifferingShare(picture, expected); share > MOST_DIFFERING_SHARE) {
        const QString seen = "looks/" + QFileInfo(path).fileName();
        QDir().mkpath("looks");
        picture.save(seen);
        throw JourneyFailure(
            QString("%1 % of the window differs from %2; it is in %3").arg(100 * share, 0, 'f', 1).arg(path, seen));
    }
});

} // namespace
