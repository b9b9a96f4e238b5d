#pragma once

#include "platform/ui/KitProperty.h"

#include <QImage>
#include <QQuickItem>

class QPainter;

// An image that is see-through only along its edges, such as a rounded picture or a plate with its shadow, cut into
// the rectangles of pixels that are drawn apart. Empty where its opaque inside is too little to be worth it.
struct OpaqueParts {
    // From top to bottom; every pixel in them, and each of its neighbours, is fully opaque.
    QList<QRect> inside;
    // Everything else, without overlapping each other. They also cover the inside's outer edge.
    QList<QRect> rim;
};
OpaqueParts SplitAtOpaqueInside(const QImage& image);

// An item that is painted once into a texture with the screen's own resolution, and only when it is really drawn.
// Items that look alike share the texture, and so are drawn in one batch.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RasterItem(QQuickItem* parent = nullptr);
    ~RasterItem() override;

    // While off, as during a grab that leaves out what is culled, a culled item is not painted: it would not show,
    // and what it painted would stay in the pictures' cache. It is painted when next drawn once this is on again.
    static void SetPaintingCulled(bool paints);
    // While on, another item paints this one's look into its own picture, and this one draws nothing itself; it is
    // still measured and laid out as before.
    void SetPaintedInto(bool into);

Q_SIGNALS:
    // Its look may have changed, as when it is to be painted again or has been measured.
    void repainted();

protected:
    // Paints in the item's own coordinates. May run on the render thread, while the game's thread waits.
    virtual void Paint(QPainter& painter) const = 0;
    // What Paint covers; nothing is drawn while it is empty.
    virtual QRectF PaintedArea() const { return boundingRect(); }
    // Names the look, apart from the size. Empty for one that is not worth keeping.
    virtual QString LookKey() const { return {}; }
    // Whether Paint changes nothing that items share, such as a cache. Such an item is painted ahead, with the rest
    // of a drawing's new items, on all processors at once; one without a LookKey only for that drawing.
    virtual bool PaintsOnAnyThread() const { return false; }
    // Whether Paint may run for several bands of one image at once, each painter's device holding only its rows.
    virtual bool PaintsInBands() const { return true; }
    // Texture pixels for each pixel of the screen.
    virtual qreal Resolution() const { return 1; }
    // Works out the item's natural size. Put off until the item is visible.
    virtual void Measure() {}

    void Repaint();
    void Remeasure();

    // For an item that paints another's look into its own picture: that item's painting, in its own coordinates,
    // what it covers, and whether it may be painted on any thread.
    static void PaintPart(const RasterItem& part, QPainter& painter) { part.Paint(painter); }
    static QRectF PaintedAreaOf(const RasterItem& part) { return part.PaintedArea(); }
    static bool PaintsOnAnyThreadOf(const RasterItem& part) { return part.PaintsOnAnyThread(); }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    friend class PaintAhead;

    void CatchUp();
    void Resized();
    QImage Rasterise(const QRectF& area, QSize pixels) const;
    // Paints rows `top` to `top + rows` of an image of `pixels` that shows `area`.
    void PaintRows(uchar* bits, qsizetype bytesPerLine, QSize pixels, int top, int rows, const QRectF& area) const;

    // What was painted ahead for the next drawing, of an item without a LookKey.
    QImage paintedAhead;
    QRectF paintedAheadArea;
    bool measured = false;
    bool painted = false;
    bool followsWindow = false;
    bool drawnInPieces = false;
    bool paintedInto = false;
    qint64 resizeFrame = 0;
};
