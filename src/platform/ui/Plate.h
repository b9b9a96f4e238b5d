#pragma once

#include "platform/ui/RasterItem.h"
#include "platform/ui/Style.h"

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

public:
    using RasterItem::RasterItem;

protected:
    void Paint(QPainter& painter) const override;
    QRectF PaintedArea() const override;
    QString LookKey() const override;
    bool PaintsOnAnyThread() const override { return true; }
};
