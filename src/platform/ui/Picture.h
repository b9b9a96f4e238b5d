#pragma once

#include "platform/ui/RasterItem.h"

// One of the game's pictures, drawn sharply for the size that it has on the screen.
class Picture : public RasterItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    KIT_PROPERTY(QString, name, Remeasure)
    KIT_PROPERTY(FillMode, fillMode, Repaint, Fit)
    // Multiplies the picture's colours.
    KIT_PROPERTY(QColor, tint, Repaint, Qt::white)
    KIT_PROPERTY(bool, grey, Repaint)
    KIT_PROPERTY(bool, mirror, Repaint)
    KIT_PROPERTY(qreal, radius, Repaint)
    // Laid over the picture's own pixels, as a translucent rectangle over it would be, but painted once into it rather
    // than blended over it in every frame.
    KIT_PROPERTY(QColor, overlay, Repaint, Qt::transparent)

public:
    using RasterItem::RasterItem;

protected:
    void Measure() override;
    void Paint(QPainter& painter) const override;
    QRectF PaintedArea() const override;
    QString LookKey() const override;
    bool PaintsOnAnyThread() const override { return true; }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void KeepShape();
    void ImageRegistered(const QString& registeredName);

    QSizeF naturalSize{0, 0};
};
