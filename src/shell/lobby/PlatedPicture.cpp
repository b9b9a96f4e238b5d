/*
 * Paints the plate first and the picture over it.
 */
#include "shell/lobby/PlatedPicture.h"

#include "platform/ui/Pictures.h"

#include <QPainter>

QRectF PlatedPicture::PictureBox() const
{
    return boundingRect().adjusted(-bleed, -bleed, bleed, bleed);
}

void PlatedPicture::Paint(QPainter& painter) const
{
    Plate::Paint(painter);
    if (!picture->isEmpty())
        Pictures::Draw(painter, picture, Pictures::Place(picture, PictureBox()));
}

QRectF PlatedPicture::PaintedArea() const
{
    // The picture may reach beyond the plate, so the area has to cover both.
    return picture->isEmpty() ? Plate::PaintedArea() : Plate::PaintedArea().united(PictureBox());
}

QString PlatedPicture::LookKey() const
{
    // Holds what Paint depends on. Bleed counts to one decimal: 2.01 and 2.04 give the same key.
    return Plate::LookKey() + QString::asprintf("|%.1f|", bleed()) + Pictures::Key(picture);
}
