#include "drive/Command.h"
#include "drive/Rig.h"
#include "drive/Screen.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"
#include "platform/ui/Still.h"

#include <QQuickWindow>

// Whether a settled dimmer's still stands in for the live scene beneath it.
namespace {

// A channel may differ by this much between the still and the live window: rounding, not a moved or missing part.
constexpr int PIXEL_TOLERANCE = 2;
constexpr int MOST_FRAMES_TO_TAKE = 10;

QList<Still*> Stills()
{
    QList<Still*> found;
    for (Still* still : Stage::Window()->contentItem()->findChildren<Still*>()) {
        if (still->isVisible() && still->shade() && still->shade()->isVisible())
            found.append(still);
    }
    return found;
}

QList<Still*> Showing()
{
    QList<Still*> showing = Stills();
    showing.removeIf([](const Still* still) { return !still->showing(); });
    return showing;
}

// What is drawn before the item and shown, at every level from the window down to it, that is still drawn.
QStringList DrawnBeneath(QQuickItem* item)
{
    QStringList drawn;
    for (QQuickItem* above = item->parentItem(); above; item = above, above = above->parentItem()) {
        const QList<QQuickItem*> order = ChildrenInDrawingOrder(above);
        for (QQuickItem* sibling : order.first(order.indexOf(item))) {
            if (sibling->isVisible() && !IsCulled(sibling))
                drawn.append(Screen::NameOf(sibling));
        }
    }
    return drawn;
}

// The largest difference of a channel between the two, and where.
std::pair<int, QPoint> Worst(const QImage& one, const QImage& other)
{
    std::pair<int, QPoint> worst{0, {}};
    for (int y = 0; y < one.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* otherRow = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x) {
            const int most =
                std::max({std::abs(qRed(row[x]) - qRed(otherRow[x])), std::abs(qGreen(row[x]) - qGreen(otherRow[x])),
                          std::abs(qBlue(row[x]) - qBlue(otherRow[x]))});
            if (most > worst.first)
                worst = {most, QPoint(x, y)};
        }
    }
    return worst;
}

// `still shown`: one still stands in for its dimmer, nothing beneath it is drawn, nor what it took in, and the window
// looks as it does with the live scene and shade, pixel for pixel, at the same moment. `still live`: a dimmer is
// shown, and drawn live, with the scene beneath it and what a still would take in drawn again.
const Command STILL("still", [](Rig& rig, const Line& line) {
    rig.RequireStarted();
    if (line.Text(0) == "live") {
        if (Stills().isEmpty())
            throw JourneyFailure("no dimmer is shown");
        if (!Showing().isEmpty())
            throw JourneyFailure("a still stands in for " + Screen::NameOf(Showing().first()->parentItem()));
        // The live shade darkens the scene, which must then be drawn again.
        for (const Still* still : Stills()) {
            if (DrawnBeneath(still->parentItem()).isEmpty())
                throw JourneyFailure("nothing is drawn beneath " + Screen::NameOf(still->parentItem()));
            // What a still would take in is drawn live with the shade.
            if (QQuickItem* taken = still->takesIn(); taken && taken->isVisible() && IsCulled(taken))
                throw JourneyFailure(Screen::NameOf(taken) + " is not drawn over the live shade");
        }
        return;
    }
    if (line.Text(0) != "shown")
        throw JourneyFailure("say `still shown` or `still live`");
    const QList<Still*> showing = Showing();
    if (showing.size() != 1)
        throw JourneyFailure(QString("%1 stills are shown").arg(showing.size()));
    Still* still = showing.first();
    if (const QStringList drawn = DrawnBeneath(still); !drawn.isEmpty())
        throw JourneyFailure("beneath the still is drawn: " + drawn.join(", "));
    // What it takes in is in the still, and not drawn again over it.
    if (QQuickItem* taken = still->takesIn(); taken && taken->isVisible() && !IsCulled(taken))
        throw JourneyFailure(Screen::NameOf(taken) + " is drawn over the still that took it in");

    // With the game's time stopped, nothing moves between the two pictures.
    const double timeScale = std::exchange(GameLoop::timeScale, 0);
    still->setActive(false);
    const QImage live = Screen::Picture().convertToFormat(QImage::Format_RGB32);
    still->setActive(true);
    rig.RunUntil([still] { return still->showing(); }, MOST_FRAMES_TO_TAKE * GameLoop::FRAME_SECONDS);
    const QImage retaken = Screen::Picture().convertToFormat(QImage::Format_RGB32);
    GameLoop::timeScale = timeScale;
    if (!still->showing())
        throw JourneyFailure("no still was taken again");
    if (live.size() != Stage::Window()->size() * Stage::Window()->devicePixelRatio())
        throw JourneyFailure(QString("the picture is %1x%2, the window %3x%4")
                                 .arg(live.width())
                                 .arg(live.height())
                                 .arg(Stage::Window()->width())
                                 .arg(Stage::Window()->height()));
    // The first still was taken a while ago, and what moves beneath it has moved since; the one taken now is the
    // window as it is.
    if (const auto [most, where] = Worst(retaken, live); most > PIXEL_TOLERANCE)
        throw JourneyFailure(
            QString("the still differs from the live window by %1 at %2, %3").arg(most).arg(where.x()).arg(where.y()));
});

// `drawing free` lets the window draw whenever it asks to, as the game does, instead of only for a picture; `drawing
// held` goes back. A window drawn only for pictures keeps drawing at its old size after a resize.
const Command DRAWING("drawing", [](Rig& rig, const Line& line) {
    if (line.Text(0) != "free" && line.Text(0) != "held")
        throw JourneyFailure("say `drawing free` or `drawing held`");
    rig.SetDrawingFreely(line.Text(0) == "free");
});

} // namespace
