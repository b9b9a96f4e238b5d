#pragma once

#include "platform/ui/RichText.h"

#include <QFont>
#include <QRectF>

// Breaks rich text into lines. Lengths are in ems: the text is measured once, and trying another font size is then
// only arithmetic.
class TextLayout {
public:
    // The pixel size of the fonts that measure and draw; painting scales them.
    static constexpr int EM = 100;
    static constexpr qreal COIN_SIZE = 1.0;
    static constexpr qreal CAP_HEIGHT = 0.71;

    enum class Kind { Text, Emoji, Coin };

    struct Run {
        Kind kind;
        QString text;
        RichText::Look look;
        qreal width = 0;
        qreal x = 0;
    };

    struct Line {
        QList<Run> runs;
        qreal width = 0;
        qreal baseline = 0;
        qreal scale = 0; // of its largest run
    };

    struct Block {
        QList<Line> lines;
        QSizeF size{0, 0};
    };

    TextLayout() = default;
    TextLayout(const QList<RichText::Span>& spans, const QString& family, int weight, qreal lineSpacing);

    // A word longer than `maxWidth` stays whole, and makes the block wider than that.
    Block Break(qreal maxWidth) const;
    // Cuts what lies beyond the box, lines below it and then letters at the ends of lines, and marks each cut with an
    // ellipsis. Whether anything was cut.
    bool Elide(Block& block, QSizeF box) const;
    QFont FontOf(const Run& run) const;

private:
    // What no line break may part.
    struct Word {
        QList<Run> runs;
        qreal width = 0;
        qreal trailingSpace = 0;
        bool endsLine = false;
    };

    void AddText(const RichText::Span& span);
    void AddRun(Kind kind, const QString& text, const RichText::Look& look);
    qreal Advance(const Run& run) const;
    void CutLine(Line& line, qreal maxWidth) const;
    static void Stack(Block& block, qreal lineSpacing);

    QList<Word> words;
    bool wordEnded = true;
    QString family;
    int weight = QFont::Normal;
    qreal lineSpacing = 1;
};
