#pragma once

#include "platform/ui/Plate.h"

// A picture laid on a plate, painted together into one texture. A game's tile stands still, and drawn as a plate with
// a picture over it, the two are blended along their rims, one over the other, in every frame; as one, they are drawn
// as a single opaque inside and a single rim.
class PlatedPicture : public Plate {
    Q_OBJECT
    QML_ELEMENT
    // Fitted into the plate's bounds grown by `bleed` on every side; none paints the plate alone.
    KIT_PROPERTY(QString, picture, Repaint)
    KIT_PROPERTY(qreal, bleed, Repaint)

public:
    using Plate::Plate;

protected:
    void Paint(QPainter& painter) const override;
    QRectF PaintedArea() const override;
    QString LookKey() const override;

private:
    QRectF PictureBox() const;
};
