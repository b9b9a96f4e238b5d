#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/Stage.h"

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

} // namespace
