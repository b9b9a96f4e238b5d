/*
 * Lays out a text in ems, picks the size at which it fits its box, and paints it as filled
 * outlines of letters. Measure builds the layout, and Fit derives from it the broken lines, the
 * final size and the content's extent. Paint and the area methods only read these results, so Fit
 * has to run after a change of text or box before they agree with it. Since the layout is free of
 * size, trying another size costs a new line break, not a new layout.
 */
#include "platform/ui/Label.h"

#include "platform/ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using Kind = TextLayout::Kind;

// Divided by any size it stays infinite, so a side without a limit never decides the fit.
constexpr qreal UNLIMITED = std::numeric_limits<qreal>::infinity();
// Keeps rounding from wrapping or shrinking a text whose box was made to its measure.
constexpr qreal SLACK = 0.01;
// Each step halves the range, so eight leave 1/256 of it: between 20 and 40, less than 0.08.
constexpr int FIT_STEPS = 8;
constexpr qreal SMALLEST_SIZE = 1;

// In ems.
constexpr qreal OUTLINE = 0.065;
constexpr qreal SHADOW_DROP = 0.06;
// Room around the content for what is painted outside it. It has to exceed the outline and the
// shadow's drop together, 0.125, or their edges would be cut off.
constexpr qreal OVERHANG = 0.2;
constexpr qreal RULE = 0.07;

// How much of the spare room lies before the text.
qreal LeadingShare(int alignment)
{
    // Serves both axes, as Qt's horizontal and vertical flags are different bits. With neither
    // side's flag set the text is centred.
    if (alignment & (Qt::AlignLeft | Qt::AlignTop))
        return 0;
    return alignment & (Qt::AlignRight | Qt::AlignBottom) ? 1 : 0.5;
}

QBrush Gilding(qreal baseline, qreal capHeight)
{
    const Tone gold = Style::tone("gold");
    QLinearGradient gradient(0, baseline - capHeight, 0, baseline);
    gradient.setStops({{0, Style::cream}, {0.3, gold.light}, {0.55, gold.mid}, {1, gold.dark}});
    return gradient;
}

// The letters are traced at the layout's EM size and scaled down or up to `size`, with the start
// of the baseline at `origin`. Winding fill keeps overlapping strokes of a letter from cutting
// holes in each other.
QPainterPath Letters(const TextLayout::Run& run, const QFont& font, QPointF origin, qreal size)
{
    constexpr qreal EM = TextLayout::EM;
    QPainterPath path;
    path.addText(0, 0, font, run.text);
    path.setFillRule(Qt::WindingFill);
    return QTransform(size / EM, 0, 0, size / EM, origin.x(), origin.y()).map(path);
}

// Stroking letters is the dearest step of all, so the shadow is a lowered copy of the one stroke.
void DrawOutline(QPainter& painter, const QPainterPath& letters, const QColor& color, qreal width, qreal drop)
{
    QImage layer(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const QTransform toPixels = painter.transform();
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.setTransform(toPixels);
        // A stroke lies half inside the shape, so the pen is twice the visible width. The fill
        // painted afterwards covers the inner half.
        layerPainter.strokePath(letters, QPen(color, 2 * width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.resetTransform();
    // The layer is already in device pixels, so the drop is converted by the vertical scale: 3
    // units at a scale of 2 are 6 pixels. The shadow goes first, to lie under the outline.
    if (drop > 0)
        painter.drawImage(0, qRound(drop * toPixels.m22()), layer);
    painter.drawImage(0, 0, layer);
    painter.setTransform(toPixels);
}

void DrawEmoji(QPainter& painter, const QString& emoji, const QFont& font, QPointF origin, qreal size)
{
    // Drawn large and shrunk smoothly: the font has one bitmap size.
    constexpr int SIDE = TextLayout::EM * 5 / 4;
    QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter emojiPainter(&image);
        emojiPainter.setFont(font);
        emojiPainter.setPen(Style::text);
        emojiPainter.drawText(image.rect(), Qt::AlignCenter, emoji);
    }
    const qreal side = size * SIDE / TextLayout::EM;
    // Centres the square on the middle of the capitals, half the cap height above the baseline.
    const QRectF target(origin.x(), origin.y() - (size * TextLayout::CAP_HEIGHT + side) / 2, side, side);
    // Scaled to the device's pixels, so that a painter with a scale does not enlarge a coarse
    // picture.
    const QSize pixels = painter.transform().mapRect(target).size().toSize();
    painter.drawImage(target, image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void DrawCoin(QPainter& painter, QPointF origin, qreal advance, qreal size)
{
    QRectF target(0, 0, size * TextLayout::COIN_SIZE, size * TextLayout::COIN_SIZE);
    target.moveCenter(origin + QPointF(advance / 2, -size * TextLayout::CAP_HEIGHT / 2));
    Pictures::Stamp(painter, "ui/coin", target);
}

} // namespace

QString Label::PlainText() const
{
    return literal ? text() : RichText::PlainText(text);
}

void Label::Rewrite()
{
    Remeasure();
    Q_EMIT plainTextChanged();
}

void Label::Measure()
{
    const QList<RichText::Span> spans = literal ? QList<RichText::Span>{{text()}} : RichText::Parse(text);
    layout = TextLayout(spans, fontFamily, weight, lineSpacing);
    // The width of the text unwrapped and at full size, whatever width is given; 6.3 ems at size
    // 20 ask for 126.
    setImplicitWidth(std::ceil(layout.Break(UNLIMITED).size.width() * fontSize));
    Fit();
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    RasterItem::geometryChange(now, before);
    // Only a side that was set explicitly limits the text. The implicit sizes set while measuring
    // also change the geometry, and must not start another fit.
    const bool boxChanged =
        (widthValid() && now.width() != before.width()) || (heightValid() && now.height() != before.height());
    if (boxChanged && isComponentComplete())
        Fit();
}

TextLayout::Block Label::BreakAt(qreal size) const
{
    // The layout counts in ems, so a width of 200 at size 40 is a limit of 5.
    return layout.Break(wrap && widthValid() ? (width() + SLACK) / size : UNLIMITED);
}

qreal Label::LargestFittingSize() const
{
    const QSizeF box(widthValid() ? width() + SLACK : UNLIMITED, heightValid() ? height() + SLACK : UNLIMITED);
    // The size at which the lines, broken as they are at `size`, would fill the box.
    const auto filling = [&](qreal size) {
        // An empty text has no extent, and the floor keeps the divisions below from dividing by
        // zero.
        const QSizeF ems = BreakAt(size).size.expandedTo({SLACK, SLACK});
        return std::min(box.width() / ems.width(), box.height() / ems.height());
    };

    qreal tooLarge = fontSize;
    // Without wrapping this is already the answer: 10 ems in a box 200 wide give 20. The lower
    // bound is taken even where the box is smaller still.
    qreal fits = std::max(filling(tooLarge), SMALLEST_SIZE);
    if (fits >= tooLarge)
        return fontSize;
    // Smaller text wraps into fewer lines, so a size between the two may fit as well.
    for (int step = 0; wrap && step < FIT_STEPS; ++step) {
        // Bisects with `fits` as the best size found and `tooLarge` as one that failed. Between 20
        // and 40 it tries 30, then 35 or 25. Returning `fits` means the result is never a size
        // that just failed.
        const qreal size = (fits + tooLarge) / 2;
        (filling(size) >= size ? fits : tooLarge) = size;
    }
    return fits;
}

void Label::Fit()
{
    qreal size = bestFit ? LargestFittingSize() : fontSize();
    block = BreakAt(size);
    bool cut = false;
    // Below the minimum the text is shortened instead of shrunk: a fit of 12 with a minimum of 18
    // is set at 18 and elided. A minimum above the font size is ignored, as it would enlarge the
    // text.
    if (bestFit && size < minimumSize && minimumSize <= fontSize) {
        size = minimumSize;
        block = BreakAt(size);
        const QSizeF box(widthValid() ? (width() + SLACK) / size : UNLIMITED,
                         heightValid() ? (height() + SLACK) / size : UNLIMITED);
        cut = layout.Elide(block, box);
    }
    Repaint();
    // Set before the content's extent, which is the block's ems times this size.
    fittedSize = size;
    elided = cut;
    contentWidth = block.size.width() * fittedSize;
    contentHeight = block.size.height() * fittedSize;
    // The natural height does not depend on the height given, so a binding may derive one from the other.
    setImplicitHeight(std::ceil(BreakAt(fontSize).size.height() * fontSize));
}

QRectF Label::ContentArea() const
{
    // In a box 100 wide, content of 60 starts at 0, 20 or 40. Where the content is larger, the
    // spare room is negative and centred text sticks out equally on both sides.
    return {(width() - contentWidth) * LeadingShare(horizontalAlignment),
            (height() - contentHeight) * LeadingShare(verticalAlignment), contentWidth, contentHeight};
}

QRectF Label::PaintedArea() const
{
    if (contentWidth <= 0)
        return {};
    const qreal margin = OVERHANG * fittedSize;
    return ContentArea().adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

// Each painting makes its own fonts. A coin is stamped from a cache that all labels share.
bool Label::PaintsOnAnyThread() const
{
    return std::ranges::none_of(block.lines, [](const TextLayout::Line& line) {
        return std::ranges::any_of(line.runs, [](const TextLayout::Run& run) { return run.kind == Kind::Coin; });
    });
}

// Works in two passes. The first draws coins and emoji at once and only collects the letters and
// rules; the second paints the shadow and outline of all of them together, then the fills.
// Outlining run by run would let one run's outline cover its neighbour's letters.
void Label::Paint(QPainter& painter) const
{
    struct Ink {
        QPainterPath shape;
        QBrush brush;
    };
    QList<Ink> inks;
    qsizetype charactersLeft = maxVisibleCharacters;
    const QRectF area = ContentArea();
    for (const TextLayout::Line& line : block.lines) {
        const qreal left = area.left() + (area.width() - line.width * fittedSize) * LeadingShare(horizontalAlignment);
        for (TextLayout::Run run : line.runs) {
            // Leaves this line only, but the count stays used up, so later lines stop at their
            // first run too.
            if (charactersLeft <= 0)
                break;
            // An emoji may take several UTF-16 units and is never cut in two. It can thus take the
            // count below zero.
            if (run.kind == Kind::Text)
                run.text.truncate(charactersLeft);
            charactersLeft -= run.text.size();
            const QPointF origin(left + run.x * fittedSize, area.top() + line.baseline * fittedSize);
            const qreal size = fittedSize * run.look.scale;
            // Ends at the line's own width, so that a rule does not run on past it.
            const qreal advance = std::min(run.width, line.width - run.x) * fittedSize;
            if (run.kind == Kind::Coin) {
                DrawCoin(painter, origin, advance, size);
            } else if (run.kind == Kind::Emoji) {
                DrawEmoji(painter, run.text, layout.FontOf(run), origin, size);
            } else {
                const QBrush own = gilded ? Gilding(origin.y(), size * TextLayout::CAP_HEIGHT) : QBrush(color());
                // A colour given to the run itself wins over both the gilding and the label's
                // colour.
                const QBrush brush = run.look.color.isValid() ? run.look.color : own;
                // `rise` is the height of the rule's top edge above the baseline. At size 100 the
                // underline spans 7 to 14 below it, and the strike-out is centred on half the cap
                // height.
                const auto rule = [&](qreal rise) {
                    inks.append({{}, brush});
                    inks.last().shape.addRect(origin.x(), origin.y() - rise * size, advance, RULE * size);
                };
                inks.append({Letters(run, layout.FontOf(run), origin, size), brush});
                if (run.look.underline)
                    rule(-RULE);
                if (run.look.strikeOut)
                    rule((TextLayout::CAP_HEIGHT + RULE) / 2);
            }
        }
    }

    QPainterPath silhouette;
    // Shapes that overlap, such as a strike-out and its letters, join instead of cancelling out.
    silhouette.setFillRule(Qt::WindingFill);
    for (const Ink& ink : inks)
        silhouette.addPath(ink.shape);
    // With an outline the shadow is a copy of it in the same colour; without one, the silhouette
    // itself is filled in the shade colour.
    const qreal drop = shadow ? SHADOW_DROP * fittedSize : 0;
    if (outlineColor->alpha() > 0)
        DrawOutline(painter, silhouette, outlineColor, OUTLINE * fittedSize, drop);
    else if (shadow)
        painter.fillPath(silhouette.translated(0, drop), Style::shade);
    for (const Ink& ink : inks)
        painter.fillPath(ink.shape, ink.brush);
}
