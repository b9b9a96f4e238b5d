#pragma once

#include "platform/ui/KitProperty.h"

#include <QPointer>
#include <QQuickItem>

// The place and the state of a CachedLayer's copy (CachedLayer.qml). It lies on whole pixels of the screen, reaching a
// little past its parent, and the item that holds the children moves back by as much, so that each of them keeps its
// place on the screen and the copy is drawn onto the screen pixel for pixel.
class PixelLayer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    KIT_PROPERTY(bool, kept, Align, true)
    // How far the copy reaches past the parent on each side, for the shadows that fall outside it.
    KIT_PROPERTY(qreal, margin, Align)
    // The copy's size in the screen's pixels.
    Q_PROPERTY(QSize pixels READ Pixels NOTIFY PixelsChanged)
    // Whether the children are being copied; they are still drawn themselves until the copy is whole.
    Q_PROPERTY(bool copying READ Copying NOTIFY StateChanged)
    // Whether the copy is drawn in place of the children.
    Q_PROPERTY(bool copied READ Copied NOTIFY StateChanged)

public:
    explicit PixelLayer(QQuickItem* parent = nullptr);

    QSize Pixels() const { return pixels; }
    bool Copying() const { return copying; }
    bool Copied() const { return copied; }

Q_SIGNALS:
    void PixelsChanged();
    void StateChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    // Follows the parent's place on the screen, and keeps the copy only while the parent stands still there.
    void Align();
    void Drawn();

    QPointF lastPlace;
    QSize pixels;
    bool copying = false;
    bool copied = false;
    // Drawings since the copying began.
    int drawings = 0;
    QMetaObject::Connection watching;
};

// Draws a CachedLayer's copy, taken by its `source` (a ShaderEffectSource), pixel for pixel over its own bounds, as a
// picture read back from it once for each change. The part of it that lies `solidInset` or more inside `solidArea` is
// drawn without blending: where the children paint every pixel opaque, as a card does inside its rounded corners,
// what lies beneath the copy is then not drawn.
class LayerCopy : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* source READ Source WRITE SetSource NOTIFY SourceChanged)
    // The area that the children paint opaque, in this item's units; an empty one makes the whole copy blend.
    KIT_PROPERTY(QRectF, solidArea, Changed)
    // How far inside that area the copy is wholly opaque, past rounded corners and soft edges.
    KIT_PROPERTY(qreal, solidInset, Changed)

public:
    explicit LayerCopy(QQuickItem* parent = nullptr);

    QQuickItem* Source() const { return source; }
    void SetSource(QQuickItem* item);

Q_SIGNALS:
    void SourceChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void Changed();

    QPointer<QQuickItem> source;
    // Shown again since the last drawing: the children may have changed while they were drawn themselves.
    bool shownAnew = false;
    QPointer<QSGTextureProvider> provider;
};
