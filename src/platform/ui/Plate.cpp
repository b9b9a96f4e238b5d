#include "platform/ui/Plate.h"

#include "platform/scene/Stage.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace {

constexpr qreal SHADOW = 12;
constexpr qreal FRAME_SHADOW = 36;
constexpr qreal FRAME_RIM = 10;
constexpr qreal THIN_RIM = 4;
constexpr qreal BUBBLE_TAIL = 30;
// How far a banner's tails reach beyond it, in its heights: out on either side, and down below it.
constexpr qreal BANNER_TAIL = 0.75;
constexpr qreal BANNER_DROP = 0.12;

// A rounded rectangle.
struct Shape {
    Shape Inset(qreal by) const { return {rect.adjusted(by, by, -by, -by), std::max<qreal>(radius - by, 0)}; }
    Shape Lowered(qreal by) const { return {rect.translated(0, by), radius}; }

    QPainterPath Path() const
    {
        const qreal corner = std::min({radius, rect.width() / 2, rect.height() / 2});
        QPainterPath path;
        if (rect.isValid())
            path.addRoundedRect(rect, corner, corner);
        return path;
    }

    QRectF rect;
    qreal radius;
};

QColor Faded(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

QColor Mixed(const QColor& from, const QColor& to, float share)
{
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QBrush Downwards(const QRectF& rect, const QGradientStops& stops)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

QBrush Metal(const QRectF& rect)
{
    const Tone gold = Style::tone("gold");
    return Downwards(
        rect,
        {{0, Style::cream}, {0.08, gold.light}, {0.4, gold.mid}, {0.62, gold.dark}, {0.85, gold.mid}, {1, gold.dark}});
}

void Fill(QPainter& painter, const Shape& shape, const QGradientStops& stops)
{
    painter.fillPath(shape.Path(), Downwards(shape.rect, stops));
}

// The band just inside the shape's edge.
void Rim(QPainter& painter, const Shape& shape, qreal width, const QBrush& brush)
{
    QPainterPath band = shape.Path();
    band.addPath(shape.Inset(width).Path());
    painter.fillPath(band, brush);
}

// Faint rings that pile up towards the shape, which is far cheaper than a blur.
void Shadow(QPainter& painter, const Shape& shape, qreal reach)
{
    const int rings = qRound(reach / 2);
    const qreal drop = reach / 3;
    for (int ring = 1; ring <= rings; ++ring) {
        const qreal spread = (reach - drop) * ring / rings;
        const qreal alpha = 0.9 / rings * (1 - 0.8 * ring / rings);
        Rim(painter, shape.Lowered(drop).Inset(-spread), spread + drop + 1, Faded(Qt::black, alpha));
    }
}

// Lays a gold rim along the shape, and returns what is left inside it.
Shape Gild(QPainter& painter, const Shape& shape, qreal width)
{
    Rim(painter, shape, width + 1, Metal(shape.rect));
    return shape.Inset(width);
}

void PaintGlossy(QPainter& painter, Shape shape, const Tone& tone, bool gilded)
{
    Shadow(painter, shape, std::min(SHADOW, shape.rect.height() / 5));
    if (gilded)
        shape = Gild(painter, shape, THIN_RIM);
    painter.fillPath(shape.Path(), tone.deep);

    const qreal height = std::min<qreal>(shape.rect.height(), Style::barHeight);
    Shape face = shape.Inset(std::min<qreal>(2, height / 30));
    face.rect.adjust(0, 0, 0, -height * 0.055);
    Fill(painter, face, {{0, Mixed(tone.mid, tone.light, 0.7f)}, {0.48, tone.mid}, {1, tone.dark}});
    Rim(painter, face, 2.5,
        Downwards(face.rect, {{0, Faded(Qt::white, 0.8)}, {0.4, Faded(tone.light, 0.3)}, {1, Faded(tone.light, 0.5)}}));

    // The window's reflection: the upper half of the face, cut along a shallow curve.
    const Shape glass = face.Inset(height * 0.06);
    const QRectF& pane = glass.rect;
    QPainterPath upper;
    upper.addEllipse(QPointF(pane.center().x(), pane.top()), pane.width() * 1.1, height * 0.42);
    painter.fillPath(glass.Path().intersected(upper),
                     Downwards({pane.topLeft(), QSizeF(1, height * 0.42)},
                               {{0, Faded(Qt::white, 0.42)}, {1, Faded(Qt::white, 0.1)}}));
}

void PaintRaised(QPainter& painter, Shape shape, const Tone& tone, bool gilded)
{
    Shadow(painter, shape, SHADOW);
    if (gilded)
        shape = Gild(painter, shape, THIN_RIM);
    Fill(painter, shape, {{0, Mixed(tone.mid, tone.light, 0.12f)}, {1, Mixed(tone.dark, tone.mid, 0.15f)}});
    Rim(painter, shape, 2,
        gilded ? QBrush(Faded(tone.deep, 0.7))
               : Downwards(shape.rect, {{0, Faded(tone.light, 0.85)}, {1, Faded(tone.light, 0.18)}}));
}

void PaintSunken(QPainter& painter, Shape shape, const Tone& tone, bool gilded)
{
    const qreal shadowEnd = std::min(0.6, 22 / shape.rect.height());
    Fill(painter, shape,
         {{0, Faded(tone.deep.darker(250), 0.9)}, {shadowEnd, Faded(tone.deep, 0.72)}, {1, Faded(tone.deep, 0.6)}});
    if (gilded)
        Gild(painter, shape, THIN_RIM - 2);
    else
        Rim(painter, shape, 2, Downwards(shape.rect, {{0, Faded(Qt::black, 0.5)}, {1, Faded(tone.light, 0.5)}}));
}

// A faint lattice of diamonds, as on the back of a card.
// `corner` is where the image's top left corner lies on the painter's device, which may hold only some of its rows.
void Quilt(QPainter& painter, const Shape& shape, const QColor& color, QPointF corner)
{
    constexpr QSizeF DIAMOND(64, 86);
    const qreal scale = painter.transform().m11();
    QImage tile((DIAMOND * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    {
        QPainter tilePainter(&tile);
        tilePainter.setRenderHint(QPainter::Antialiasing);
        tilePainter.setPen(QPen(color, 2 * scale));
        tilePainter.drawLine(0, 0, tile.width(), tile.height());
        tilePainter.drawLine(tile.width(), 0, 0, tile.height());
    }
    // Laid pixel for pixel, which is the painter's quick way.
    const QTransform toPixels = painter.transform();
    painter.resetTransform();
    QBrush lattice(tile);
    lattice.setTransform(QTransform::fromTranslate(corner.x(), corner.y()));
    painter.fillPath(toPixels.map(shape.Path()), lattice);
    painter.setTransform(toPixels);
}

void PaintFramed(QPainter& painter, const Shape& shape, const Tone& tone, QPointF corner)
{
    Shadow(painter, shape, FRAME_SHADOW);
    const Shape inside = shape.Inset(FRAME_RIM);
    const QRectF& rect = inside.rect;
    QRadialGradient light({rect.center().x(), rect.top()}, std::hypot(rect.width() / 2, rect.height()));
    light.setStops({{0, Mixed(tone.dark, tone.mid, 0.65f)}, {0.45, tone.dark}, {1, tone.deep}});
    painter.fillPath(shape.Inset(2).Path(), light);
    Quilt(painter, inside, Faded(tone.light, 0.05), corner);
    for (const qreal width : {3, 7, 12})
        Rim(painter, inside, width, Faded(Qt::black, 0.16));
    Rim(painter, inside.Inset(12), 1.5, Faded(Style::gold, 0.3));

    const Tone gold = Style::tone("gold");
    Rim(painter, shape, FRAME_RIM, Metal(shape.rect));
    Rim(painter, shape, 1.5, gold.deep);
    Rim(painter, shape.Inset(3), 2, Faded(Qt::white, 0.45));
    Rim(painter, shape.Inset(FRAME_RIM - 1.5), 2, gold.deep);
}

void PaintBanner(QPainter& painter, const Shape& shape, const Tone& tone)
{
    const QRectF& rect = shape.rect;
    const qreal height = rect.height();
    const qreal tip = -BANNER_TAIL * height + 4;
    const qreal top = height * 0.26;
    const qreal bottom = height * (1 + BANNER_DROP);
    const qreal fold = height * 0.5;
    const QPolygonF tail(QList<QPointF>{
        {fold, top}, {tip, top}, {tip + height * 0.3, (top + bottom) / 2}, {tip, bottom}, {fold, bottom}});
    for (const QTransform& side : {QTransform(), QTransform(-1, 0, 0, 1, rect.width(), 0)}) {
        painter.setPen(QPen(Metal(tail.boundingRect()), THIN_RIM, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Downwards(tail.boundingRect(), {{0, tone.mid}, {1, Mixed(tone.dark, tone.deep, 0.4f)}}));
        painter.drawPolygon(side.map(tail));
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone.deep);
        painter.drawPolygon(side.map(QPolygonF(QList<QPointF>{{4, height - 6}, {fold, height - 6}, {fold, bottom}})));
    }
    PaintGlossy(painter, shape, tone, true);
}

void PaintBubble(QPainter& painter, const Shape& shape, const Tone& tone, Qt::Edge edge, qreal position)
{
    const QRectF& rect = shape.rect;
    const bool sideways = edge == Qt::LeftEdge || edge == Qt::RightEdge;
    const qreal sign = edge == Qt::LeftEdge || edge == Qt::TopEdge ? -1 : 1;
    const QPointF out = sideways ? QPointF(sign, 0) : QPointF(0, sign);
    const QPointF along = sideways ? QPointF(0, 1) : QPointF(1, 0);
    const QPointF offset = out / 2 + along * (position - 0.5);
    const QPointF root = rect.center() + QPointF(offset.x() * rect.width(), offset.y() * rect.height());
    const qreal length = std::min(BUBBLE_TAIL, rect.height() / 4);

    QPainterPath tail(root - out * length - along * length * 1.5);
    tail.lineTo(root + out * length);
    tail.lineTo(root - out * length + along * length * 1.5);
    tail.closeSubpath();

    Shadow(painter, shape, SHADOW);
    painter.setPen(QPen(Metal(rect), THIN_RIM, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Downwards(rect, {{0, Mixed(tone.mid, tone.light, 0.2f)}, {1, tone.dark}}));
    painter.drawPath(shape.Path().united(tail));
}

// Whether a length in layout units is a whole number of the screen's pixels.
bool OnWholePixels(qreal length)
{
    const qreal pixels = length * Stage::PixelScale();
    return std::abs(pixels - std::round(pixels)) < 0.01;
}

} // namespace

bool Plate::PaintsWell() const
{
    // The picture reaches past the plate by its shadow, so that its pixels line up with the screen's only where the
    // shadow's reach is whole pixels too; elsewhere both pictures are drawn between pixels, and the well painted in
    // comes out softer or harder against the rim than one laid over it.
    const QRectF area = PaintedArea();
    return wellInset > 0 && OnWholePixels(wellInset) && OnWholePixels(width()) && OnWholePixels(height()) &&
           OnWholePixels(area.left()) && OnWholePixels(area.top());
}

QRectF Plate::PictureArea() const
{
    const qreal reach = pictureReach;
    return Pictures::Place(picture, boundingRect().adjusted(-reach, -reach, reach, reach));
}

bool Plate::PaintsPicture() const
{
    if (picture().isEmpty() || !Pictures::Exists(picture))
        return false;
    // A Picture's own picture covers just where it lies, and the plate's reaches past the plate by its shadow: the
    // two line up texel for texel only where both are whole pixels in size and lie whole pixels apart.
    const QRectF area = PictureArea();
    const QRectF plate = PaintedArea();
    return OnWholePixels(area.left() - plate.left()) && OnWholePixels(area.top() - plate.top()) &&
           OnWholePixels(area.width()) && OnWholePixels(area.height()) && OnWholePixels(plate.width()) &&
           OnWholePixels(plate.height());
}

void Plate::Relayer()
{
    Repaint();
    if ((wellInset > 0 || !picture().isEmpty() || captionItem) && !std::exchange(followsScale, true)) {
        connect(this, &Plate::toneChanged, this, &Plate::Rewell);
        connect(this, &Plate::radiusChanged, this, &Plate::Rewell);
        // Once the stage has followed the window to its new scale.
        for (const auto change : {&QWindow::widthChanged, &QWindow::heightChanged})
            connect(Stage::Window(), change, this, &Plate::Relayer, Qt::QueuedConnection);
        connect(Stage::Window(), &QWindow::screenChanged, this, &Plate::Relayer, Qt::QueuedConnection);
    }
    Rewell();
    Repicture();
    Recaption();
}

Plate::~Plate()
{
    // Its child items are let go of only once it is gone as a plate, and a caption among them would call on it then.
    for (const QMetaObject::Connection& connection : followingCaption)
        disconnect(connection);
    if (captionItem)
        captionItem->SetPaintedInto(false);
}

void Plate::setCaption(Label* label)
{
    if (label == captionItem)
        return;
    for (const QMetaObject::Connection& connection : std::exchange(followingCaption, {}))
        disconnect(connection);
    if (captionItem)
        captionItem->SetPaintedInto(false);
    captionItem = label;
    if (label) {
        // What it looks like, and where it lies.
        followingCaption = {connect(label, &RasterItem::repainted, this, &Plate::Recaption),
                            connect(label, &QQuickItem::xChanged, this, &Plate::Recaption),
                            connect(label, &QQuickItem::yChanged, this, &Plate::Recaption),
                            connect(label, &QQuickItem::widthChanged, this, &Plate::Recaption),
                            connect(label, &QQuickItem::heightChanged, this, &Plate::Recaption),
                            connect(label, &QQuickItem::visibleChanged, this, &Plate::Recaption),
                            connect(label, &QQuickItem::opacityChanged, this, &Plate::Recaption),
                            connect(label, &QQuickItem::parentChanged, this, &Plate::Recaption)};
    }
    Relayer();
    Q_EMIT captionChanged();
}

void Plate::Recaption()
{
    bool into = false;
    QPointF place;
    // A well or a picture laid over the plate apart would hide a caption painted beneath it, and the plate's picture
    // is drawn whole: a caption seen through would show at its full strength.
    const bool nothingOver = (wellInset <= 0 || PaintsWell()) && (picture().isEmpty() || PaintsPicture());
    if (captionItem && captionItem->isVisible() && captionItem->opacity() == 1 && nothingOver && window()) {
        bool mapped = false;
        const QTransform toPlate = captionItem->itemTransform(this, &mapped);
        place = toPlate.map(QPointF());
        // As with the picture: the caption's own picture and the plate's must line up texel for texel.
        const QRectF covered = PaintedAreaOf(*captionItem).translated(place);
        const QRectF plate = PaintedArea();
        into = mapped && toPlate.type() <= QTransform::TxTranslate && OnWholePixels(covered.left() - plate.left()) &&
               OnWholePixels(covered.top() - plate.top()) && OnWholePixels(covered.width()) &&
               OnWholePixels(covered.height()) && OnWholePixels(plate.width()) && OnWholePixels(plate.height()) &&
               plate.contains(covered);
    }
    if (captionItem)
        captionItem->SetPaintedInto(into);
    if (into == captionInto && place == captionPlace && !into)
        return;
    captionInto = into;
    captionPlace = place;
    Repaint();
}

void Plate::Repicture()
{
    const bool apart = !picture().isEmpty() && !PaintsPicture();
    if (apart && !pictureApart) {
        // Given its parent once it is whole, so that it learns of the window and follows its scale as any item does.
        pictureApart = new Picture;
        pictureApart->setParent(this);
        pictureApart->setParentItem(this);
        // Above the well, below everything else.
        QQuickItem* first = childItems().first();
        if (first == wellApart && childItems().size() > 1)
            pictureApart->stackAfter(first);
        else if (first != pictureApart && first != wellApart)
            pictureApart->stackBefore(first);
    }
    if (!pictureApart)
        return;
    pictureApart->setVisible(apart);
    if (apart) {
        pictureApart->setProperty("name", picture());
        pictureApart->setPosition({-pictureReach, -pictureReach});
        pictureApart->setSize(size() + 2 * QSizeF(pictureReach, pictureReach));
    }
}

void Plate::Rewell()
{
    Repaint();
    const bool apart = wellInset > 0 && !PaintsWell();
    if (apart && !wellApart) {
        // Given its parent once it is whole, so that it learns of the window and follows its scale as any item does.
        wellApart = new Plate;
        wellApart->setParent(this);
        wellApart->finish = Sunken;
        wellApart->setParentItem(this);
        if (childItems().first() != wellApart)
            wellApart->stackBefore(childItems().first());
    }
    if (!wellApart)
        return;
    wellApart->setVisible(apart);
    if (apart) {
        wellApart->tone = tone();
        wellApart->radius = std::max<qreal>(radius - wellInset, 0);
        wellApart->setPosition({wellInset, wellInset});
        wellApart->setSize(size() - 2 * QSizeF(wellInset, wellInset));
    }
}

void Plate::geometryChange(const QRectF& now, const QRectF& before)
{
    RasterItem::geometryChange(now, before);
    if ((wellInset > 0 || !picture().isEmpty()) && now.size() != before.size())
        Relayer();
    else if (captionItem && now != before)
        Recaption();
}

QRectF Plate::Outline() const
{
    const QRectF bounds = boundingRect();
    // The tails' rims are stroked along their edges, half of the rim outside.
    const qreal rim = THIN_RIM / 2;
    if (finish == Banner) {
        const qreal reach = BANNER_TAIL * height() - 4 + rim;
        return bounds.adjusted(-reach, 0, reach, BANNER_DROP * height() + rim);
    }
    if (finish != Bubble)
        return bounds;
    const qreal length = std::min(BUBBLE_TAIL, height() / 4) + rim;
    switch (tail()) {
    case Qt::LeftEdge:
        return bounds.adjusted(-length, 0, 0, 0);
    case Qt::RightEdge:
        return bounds.adjusted(0, 0, length, 0);
    case Qt::TopEdge:
        return bounds.adjusted(0, -length, 0, 0);
    default:
        return bounds.adjusted(0, 0, 0, length);
    }
}

QRectF Plate::PaintedArea() const
{
    if (boundingRect().isEmpty())
        return {};
    QSizeF margin(SHADOW, SHADOW);
    if (finish == Framed || finish == Bubble)
        margin = {FRAME_SHADOW, FRAME_SHADOW};
    else if (finish == Banner)
        margin = {height() * BANNER_TAIL, height() / 4};
    return boundingRect().adjusted(-margin.width(), -margin.height(), margin.width(), margin.height());
}

QString Plate::LookKey() const
{
    QString key = tone() + QString::asprintf("|plate%d|%.1f|%d|%d|%.2f|%.1f", finish(), radius(), gilded(), tail(),
                                             tailPosition(), PaintsWell() ? wellInset() : 0);
    if (captionInto) {
        // The caption's whole look: what it says and how, its size, and its place.
        const QMetaObject& label = Label::staticMetaObject;
        for (int index = label.propertyOffset(); index < label.propertyCount(); ++index)
            key += '|' + label.property(index).read(captionItem).toString();
        key += QString::asprintf("|%.2fx%.2f@%.2f,%.2f", captionItem->width(), captionItem->height(), captionPlace.x(),
                                 captionPlace.y());
    }
    if (PaintsPicture())
        key += QString::asprintf("|%.1f|", pictureReach()) + Pictures::Key(picture);
    return key;
}

void Plate::Paint(QPainter& painter) const
{
    const Shape shape{boundingRect(), radius};
    const Tone shades = Style::tone(tone);
    switch (finish) {
    case Glossy:
        PaintGlossy(painter, shape, shades, gilded);
        break;
    case Raised:
        PaintRaised(painter, shape, shades, gilded);
        break;
    case Sunken:
        PaintSunken(painter, shape, shades, gilded);
        break;
    case Framed:
        PaintFramed(painter, shape, shades, painter.transform().map(PaintedArea().topLeft()));
        break;
    case Banner:
        PaintBanner(painter, shape, shades);
        break;
    case Bubble:
        PaintBubble(painter, shape, shades, Qt::Edge(tail()), tailPosition);
        break;
    }
    if (PaintsWell())
        PaintSunken(painter, shape.Inset(wellInset), shades, false);
    if (PaintsPicture())
        Pictures::Draw(painter, picture, PictureArea());
    if (captionInto) {
        painter.save();
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::NoBrush);
        painter.translate(captionPlace);
        PaintPart(*captionItem, painter);
        painter.restore();
    }
}
