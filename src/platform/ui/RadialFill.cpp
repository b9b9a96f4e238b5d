/*
 * Turns the value into a signed sweep from twelve o'clock, then draws it over its track as a pie
 * or ring, or, with a picture set, erases what lies beyond it.
 */
#include "platform/ui/RadialFill.h"

#include "platform/ui/Pictures.h"

#include <QPainter>

void RadialFill::Paint(QPainter& painter) const
{
    // The painter's angles are sixteenths of a degree, anticlockwise from three o'clock.
    constexpr int TURN = 360 * 16;
    constexpr int TOP = TURN / 4;
    const int turn = clockwise ? -TURN : TURN;
    // Clockwise at 0.25 this is -1440, a quarter turn; values past 1 stop at a full one.
    const int sweep = value > 0 ? qRound(turn * std::min<qreal>(value, 1)) : 0;
    const QRectF box = boundingRect();

    if (!picture->isEmpty()) {
        Pictures::Stamp(painter, picture, Pictures::Place(picture, box));
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setBrush(Qt::black);
        // Grown to three times the box, so that the pie's ellipse takes in the corners too.
        painter.drawPie(box.adjusted(-width(), -height(), width(), height()), TOP + sweep, turn - sweep);
    } else if (thickness > 0) {
        // A pen straddles its path, so half its width stays inside the box.
        const qreal inset = thickness / 2;
        const QRectF ring = box.adjusted(inset, inset, -inset, -inset);
        painter.setPen(QPen(trackColor(), thickness));
        painter.drawEllipse(ring);
        painter.setPen(QPen(color(), thickness, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(ring, TOP, sweep);
    } else {
        painter.setBrush(trackColor());
        painter.drawEllipse(box);
        painter.setBrush(color());
        painter.drawPie(box, TOP, sweep);
    }
}
