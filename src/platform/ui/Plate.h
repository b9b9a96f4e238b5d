#pragma once

#include "platform/ui/Label.h"
#include "platform/ui/RasterItem.h"
#include "platform/ui/Style.h"

#include <QPointer>

// The lit, shaded surface under every button, panel and banner. Its shadow falls outside its bounds.
class Plate : public RasterItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Finish {
        Glossy, // a button: domed, on a dark lip
        Raised, // a card or a row
        Sunken, // a well for a list or a figure
        Framed, // a popup: lit from above, in a heavy gold frame
        Banner, // a title, with folded tails
        Bubble, // speech, with a tail
    };
    Q_ENUM(Finish)

    KIT_PROPERTY(Finish, finish, Repaint, Raised)
    KIT_PROPERTY(QString, tone, Repaint, "navy")
    KIT_PROPERTY(qreal, radius, Repaint, qreal(Style::radius))
    // Gives it a gold rim.
    KIT_PROPERTY(bool, gilded, Repaint)
    // A bubble's tail: its edge, and its place along that edge from 0 to 1.
    KIT_PROPERTY(int, tail, Repaint, Qt::BottomEdge)
    KIT_PROPERTY(qreal, tailPosition, Repaint, 0.5)
    // A sunken well of its tone this far inside it, as a Well laid over it looks; none at 0. Where the well's edges
    // fall on the screen's pixels it is painted into the plate's own picture, which is then opaque inside: a Well is
    // see-through and blended over the plate in every drawing. Elsewhere the edges would come out softer or harder
    // than a Well's, so it is a Well of its own, drawn over the plate below its other children.
    KIT_PROPERTY(qreal, wellInset, Relayer)
    // One of the game's pictures laid over it, fitted to its bounds grown by `pictureReach` on each side, as a Picture
    // over it looks. Where its edges fall on the screen's pixels it is painted into the plate's own picture: the two
    // are then one layer, opaque where the picture is and blended only along the plate's shadow, rather than two
    // blended each along its own edges. Elsewhere it would be painted a fraction of a pixel off, so it is a Picture
    // of its own, drawn over the plate below its other children.
    KIT_PROPERTY(QString, picture, Relayer)
    KIT_PROPERTY(qreal, pictureReach, Relayer)

    // A Label over it, such as the name on a tile. Where it lies whole pixels of the screen apart from the plate, and
    // within its picture, it is painted into that picture and draws nothing itself: a text blended over the plate in
    // every frame costs as much as a picture of its size.
    Q_PROPERTY(Label* caption READ caption WRITE setCaption NOTIFY captionChanged)

public:
    using RasterItem::RasterItem;
    ~Plate() override;

    Label* caption() const { return captionItem; }
    void setCaption(Label* label);

    // What it paints but for its shadow, in its own coordinates: its bounds, and a banner's or a bubble's tails.
    QRectF Outline() const;

Q_SIGNALS:
    void captionChanged();

protected:
    void Paint(QPainter& painter) const override;
    QRectF PaintedArea() const override;
    QString LookKey() const override;
    bool PaintsOnAnyThread() const override { return !captionInto || PaintsOnAnyThreadOf(*captionItem); }
    bool PaintsInBands() const override { return !captionInto; }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    bool PaintsWell() const;
    // Where the picture lies, fitted to its box; painted in only where all of its edges fall on the screen's pixels.
    QRectF PictureArea() const;
    bool PaintsPicture() const;
    // Paints the well and the picture in, or lays ones of their own over the plate, as its size and the screen's
    // pixels now allow.
    void Relayer();
    void Rewell();
    void Repicture();
    // Paints the caption in, or leaves it to draw itself, as where it lies now allows.
    void Recaption();

    QPointer<Plate> wellApart;
    QPointer<QQuickItem> pictureApart;
    bool followsScale = false;
    QPointer<Label> captionItem;
    QList<QMetaObject::Connection> followingCaption;
    // Whether the caption is painted in, and where it lies in the plate.
    bool captionInto = false;
    QPointF captionPlace;
};
