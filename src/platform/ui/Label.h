#pragma once

#include "platform/ui/RasterItem.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextLayout.h"

// A text of the game: marked up or literal, and shrunk to fit whatever size it is given.
class Label : public RasterItem {
    Q_OBJECT
    QML_ELEMENT
    KIT_PROPERTY(QString, text, Rewrite)
    // Shows the text as it stands: for what a player or the server wrote.
    KIT_PROPERTY(bool, literal, Rewrite)
    KIT_PROPERTY(QString, fontFamily, Remeasure, Style::textFont)
    KIT_PROPERTY(qreal, fontSize, Remeasure, qreal(Style::fontBody))
    KIT_PROPERTY(int, weight, Remeasure, QFont::Bold)
    KIT_PROPERTY(qreal, lineSpacing, Remeasure, 1)
    KIT_PROPERTY(bool, wrap, Remeasure)
    KIT_PROPERTY(bool, bestFit, Remeasure, true)
    // The smallest size that fitting may shrink the text to; what does not fit at it is cut with an ellipsis. At
    // `fontSize` itself the text never shrinks, as names that must stand alike in a list: a long one is cut.
    KIT_PROPERTY(qreal, minimumSize, Remeasure)
    KIT_PROPERTY(int, horizontalAlignment, Repaint, Qt::AlignHCenter)
    KIT_PROPERTY(int, verticalAlignment, Repaint, Qt::AlignVCenter)
    KIT_PROPERTY(QColor, color, Repaint, Style::text)
    KIT_PROPERTY(QColor, outlineColor, Repaint, Qt::transparent)
    KIT_PROPERTY(bool, shadow, Repaint)
    KIT_PROPERTY(bool, gilded, Repaint)
    // Later characters keep their room but are not drawn, so that a text can be typed out without moving.
    KIT_PROPERTY(int, maxVisibleCharacters, Repaint, std::numeric_limits<int>::max())

    Q_PROPERTY(QString plainText READ PlainText NOTIFY plainTextChanged)
    // The font size in use, and the room that the text takes at it.
    VIEW_STATE(qreal, fittedSize)
    VIEW_STATE(qreal, contentWidth)
    VIEW_STATE(qreal, contentHeight)
    // Whether a part of the text was cut for want of room.
    VIEW_STATE(bool, elided)

public:
    using RasterItem::RasterItem;

    QString PlainText() const;

Q_SIGNALS:
    void plainTextChanged();

protected:
    void Measure() override;
    void Paint(QPainter& painter) const override;
    QRectF PaintedArea() const override;
    bool PaintsOnAnyThread() const override;
    // The outline is stroked into a layer as large as the painter's device.
    bool PaintsInBands() const override { return false; }
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Rewrite();
    void Fit();
    TextLayout::Block BreakAt(qreal size) const;
    qreal LargestFittingSize() const;
    QRectF ContentArea() const;

    TextLayout layout;
    TextLayout::Block block;
};
