#include "competition/tournament/OpaqueWell.h"

#include <QPainter>
#include <QSGOpacityNode>

namespace {

// About two screen pixels at 1024x768, and more in a larger window.
constexpr qreal EDGE = 4;

// Reaches what a plate keeps to itself: its painting and the name of its look.
struct PlateLook : Plate {
    static void PaintOf(const Plate& plate, QPainter& painter) { (plate.*&PlateLook::Paint)(painter); }
    static QString KeyOf(const Plate& plate) { return (plate.*&PlateLook::LookKey)(); }
};

// Paints a plate over the painter's item, from the plate's own coordinates.
void PaintOver(QQuickItem* item, const Plate& plate, QPainter& painter)
{
    painter.save();
    painter.setTransform(plate.itemTransform(item, nullptr), true);
    PlateLook::PaintOf(plate, painter);
    painter.restore();
}

// The item as a plate, while it is whole. An item that is being destroyed still sends signals, such as parentChanged
// while ~QQuickItem lets go of its parent and its children, and a QPointer lets go of it only in ~QObject, after
// those: by then it is no longer a Plate, and calling on it as one is undefined. dynamic_cast follows the item as it
// is taken apart, where qobject_cast would not: a plate of a type defined in QML, such as a Well, answers with the
// QML engine's meta-object, which names Plate to the end.
Plate* Whole(QQuickItem* item)
{
    return dynamic_cast<Plate*>(item);
}

} // namespace

OpaqueWell::OpaqueWell(QQuickItem* parent) : RasterItem(parent) {}

void OpaqueWell::SetPanel(Plate* shown)
{
    if (panel == shown)
        return;
    panel = shown;
    Follow();
    Q_EMIT panelChanged();
}

Plate* OpaqueWell::Panel() const
{
    return Whole(panel);
}

const Plate* OpaqueWell::Well() const
{
    return Whole(parentItem());
}

const Plate* OpaqueWell::Beneath() const
{
    const Plate* shown = Panel();
    if (!shown || !Well())
        return nullptr;
    for (const QQuickItem* item = Well()->parentItem(); item; item = item->parentItem()) {
        if (item == shown)
            return shown;
    }
    return nullptr;
}

bool OpaqueWell::Shown() const
{
    if (!Beneath())
        return false;
    for (const QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->opacity() < 1)
            return false;
    }
    return true;
}

void OpaqueWell::Paint(QPainter& painter) const
{
    auto* self = const_cast<OpaqueWell*>(this);
    if (const Plate* beneath = Beneath()) {
        PaintOver(self, *beneath, painter);
        PaintOver(self, *Well(), painter);
    }
}

// Only the inside of its own bounds, the well's: the room that a well leaves for a shadow may hold the shadow of what
// lies beside it. Its edge and round corners are left to the well beneath: where the window is not of the layout's own
// size, they fall between screen pixels, and a picture cut off there, or painted at another offset, would draw them
// harder and darker.
QRectF OpaqueWell::PaintedArea() const
{
    if (!Beneath())
        return {};
    const qreal edge = std::max(EDGE, Well()->radius());
    return boundingRect().adjusted(edge, edge, -edge, -edge);
}

QString OpaqueWell::LookKey() const
{
    const Plate* beneath = Beneath();
    if (!beneath)
        return {};
    const QPointF place = mapFromItem(beneath, QPointF());
    return PlateLook::KeyOf(*Well()) + "|on|" + PlateLook::KeyOf(*beneath) +
           QString::asprintf("|%.2fx%.2f|%.2f,%.2f", beneath->width(), beneath->height(), place.x(), place.y());
}

void OpaqueWell::itemChange(ItemChange change, const ItemChangeData& data)
{
    RasterItem::itemChange(change, data);
    if (change == ItemParentHasChanged)
        Follow();
}

QSGNode* OpaqueWell::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data)
{
    auto* holder = oldNode ? static_cast<QSGOpacityNode*>(oldNode) : new QSGOpacityNode;
    QSGNode* picture = holder->firstChild();
    QSGNode* painted = RasterItem::updatePaintNode(picture, data);
    if (painted != picture && painted)
        holder->appendChildNode(painted);
    // Kept while hidden, so that it shows again without being painted again.
    holder->setOpacity(Shown() ? 1 : 0);
    return holder;
}

void OpaqueWell::Follow()
{
    for (const auto& connection : std::as_const(followed))
        disconnect(connection);
    followed.clear();
    const Plate* shown = Panel();
    if (shown && Well()) {
        const auto repaint = [this] { Repaint(); };
        const auto recheck = [this] { update(); };
        bool onPanel = true;
        for (QQuickItem* item = this; item; item = item->parentItem()) {
            onPanel = onPanel && item != shown;
            followed << connect(item, &QQuickItem::opacityChanged, this, recheck);
            if (item != this)
                followed << connect(item, &QQuickItem::parentChanged, this, &OpaqueWell::Follow);
            if (onPanel) {
                followed << connect(item, &QQuickItem::xChanged, this, repaint)
                         << connect(item, &QQuickItem::yChanged, this, repaint);
            }
        }
        for (const Plate* plate : {shown, Well()}) {
            followed << connect(plate, &QQuickItem::widthChanged, this, repaint)
                     << connect(plate, &QQuickItem::heightChanged, this, repaint)
                     << connect(plate, &Plate::toneChanged, this, repaint)
                     << connect(plate, &Plate::finishChanged, this, repaint)
                     << connect(plate, &Plate::radiusChanged, this, repaint)
                     << connect(plate, &Plate::gildedChanged, this, repaint);
        }
    }
    Repaint();
}
