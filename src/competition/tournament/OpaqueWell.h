#pragma once

#include "platform/ui/Plate.h"

#include <QPointer>

// Lies in a Well on an opaque panel, and paints that well together with the part of the panel beneath it as one
// opaque picture. A well is see-through, so the panel is drawn beneath it and the well blended over both; painted as
// one piece, it keeps the renderer from drawing the panel and the well beneath it, and a screen without a graphics
// card draws a layer less where it lies. It looks as the well does there. It is drawn only while nothing from it up to
// the window is see-through, since what lies beneath the panel would then show through both, and only where the
// panel is one of its parents. Give it `anchors.fill: parent`, and keep the well inside the panel's rim.
class OpaqueWell : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    // The opaque panel that the well lies inside.
    Q_PROPERTY(Plate* panel READ Panel WRITE SetPanel NOTIFY panelChanged)

public:
    explicit OpaqueWell(QQuickItem* parent = nullptr);

    Plate* Panel() const;
    void SetPanel(Plate* shown);

Q_SIGNALS:
    void panelChanged();

protected:
    void Paint(QPainter& painter) const override;
    QRectF PaintedArea() const override;
    QString LookKey() const override;
    bool PaintsOnAnyThread() const override { return true; }

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    const Plate* Well() const;
    // The panel, while it lies beneath the well.
    const Plate* Beneath() const;
    bool Shown() const;
    // Repaints whenever the well or the panel changes, or the well moves on the panel; shows or hides it whenever
    // anything above it turns see-through or opaque.
    void Follow();

    // Held as an item: it is a Plate only until it starts to be destroyed, and the well follows it until it is gone.
    QPointer<QQuickItem> panel;
    QList<QMetaObject::Connection> followed;
};
