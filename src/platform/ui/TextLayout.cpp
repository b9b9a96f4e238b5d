/*
 * The constructor gathers spans into unbreakable words and measures them; Break sets those words
 * into lines for a width, and Elide then trims such a block to a box. Break leaves the words as
 * they are, so one layout can be broken at many widths. Elide relies on the places and widths that
 * Break gave the runs. Both finish with Stack, which sets the baselines and the size of the block.
 */
#include "platform/ui/TextLayout.h"

#include "platform/ui/Style.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

namespace {

constexpr qreal LINE_HEIGHT = 1.2;
// 1.16 ems: the coin itself and 0.16 of room beside it.
constexpr qreal COIN_ADVANCE = TextLayout::COIN_SIZE + 0.16;
constexpr qreal EMOJI_ADVANCE = 1.25;
constexpr QChar ELLIPSIS(0x2026);

// Emoji are coloured bitmaps: they take no outline, and need their own font.
bool IsEmoji(QStringView grapheme)
{
    constexpr char16_t EMOJI_FORM = 0xfe0f;
    // The grapheme must not be empty. Only its first UTF-16 unit is looked at.
    const char16_t first = grapheme.front().unicode();
    // High surrogates of U+1F000 to U+1FBFF; U+1F600, for one, starts with 0xd83d.
    const bool pictograph = first >= 0xd83c && first <= 0xd83e;
    // Suits stay text, and so can be outlined, unless the emoji form is asked for.
    const bool cardSuit = first >= u'♠' && first <= u'♧';
    const bool symbol = (first >= 0x2600 && first <= 0x27bf && !cardSuit) || QStringView(u"⭐⏰⌛").contains(QChar(first));
    if (pictograph || grapheme.contains(QChar(EMOJI_FORM)))
        return true;
    return symbol && !QStringView(u"★☆✓✕✗").contains(QChar(first));
}

} // namespace

TextLayout::TextLayout(const QList<RichText::Span>& spans, const QString& family, int weight, qreal lineSpacing)
    : family(family), weight(weight), lineSpacing(lineSpacing)
{
    for (const RichText::Span& span : spans) {
        if (span.coin)
            AddRun(Kind::Coin, {}, span.look);
        else
            AddText(span);
    }
    // Measured only once all spans are in, as a later span may still lengthen the last run.
    for (Word& word : words) {
        for (Run& run : word.runs) {
            run.width = Advance(run);
            word.width += run.width;
        }
        // A space ends its word, so a word has at most one, at its end.
        if (!word.runs.isEmpty() && word.runs.last().text.endsWith(' '))
            word.trailingSpace = Advance({Kind::Text, " ", word.runs.last().look});
    }
}

void TextLayout::AddText(const RichText::Span& span)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, span.text);
    for (qsizetype start = 0, end = 0; (end = graphemes.toNextBoundary()) > 0; start = end) {
        const QString grapheme = span.text.sliced(start, end - start);
        // Also catches "\r\n", which is a single grapheme.
        if (grapheme.endsWith('\n')) {
            // A blank line needs a word to stand for it: "a\n\nb" gives "a", an empty word and
            // "b", so three lines.
            if (words.isEmpty() || words.last().endsLine)
                words.append(Word{});
            words.last().endsLine = wordEnded = true;
        } else {
            AddRun(IsEmoji(grapheme) ? Kind::Emoji : Kind::Text, grapheme, span.look);
            // The space stays with the word before it. Han text may break after each character. A
            // coin or an emoji ends no word, so a number right after a coin stays on its line.
            wordEnded = grapheme == u" " || grapheme.front().script() == QChar::Script_Han;
        }
    }
}

void TextLayout::AddRun(Kind kind, const QString& text, const RichText::Look& look)
{
    // A new word starts only when something follows the old one. The flag is true at first, so
    // there is a last word below.
    if (std::exchange(wordEnded, false))
        words.append(Word{});
    QList<Run>& runs = words.last().runs;
    // Pictures are not merged, as Advance counts one picture a run.
    if (kind == Kind::Text && !runs.isEmpty() && runs.last().kind == kind && runs.last().look == look)
        runs.last().text += text;
    else
        runs.append({kind, text, look});
}

qreal TextLayout::Advance(const Run& run) const
{
    if (run.kind != Kind::Text)
        return (run.kind == Kind::Coin ? COIN_ADVANCE : EMOJI_ADVANCE) * run.look.scale;
    // At 100 pixels an em, 250 pixels at scale 1.5 are 2.5 * 1.5 = 3.75 ems.
    return QFontMetricsF(FontOf(run)).horizontalAdvance(run.text) / EM * run.look.scale;
}

QFont TextLayout::FontOf(const Run& run) const
{
    QFont font(run.kind == Kind::Emoji ? Style::emojiFont : family);
    font.setPixelSize(EM);
    // Unhinted widths grow evenly with the size, so what is measured at EM holds at others.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (run.kind == Kind::Text)
        font.setWeight(run.look.bold ? QFont::Black : QFont::Weight(weight));
    return font;
}

TextLayout::Block TextLayout::Break(qreal maxWidth) const
{
    Block block;
    qreal x = 0;
    bool lineEnded = true;
    for (const Word& word : words) {
        const qreal inked = word.width - word.trailingSpace;
        // Only the inked part must fit; the space may hang over the edge. The first word always
        // opens a line.
        if (lineEnded || x + inked > maxWidth) {
            block.lines.append(Line{});
            x = 0;
        }
        Line& line = block.lines.last();
        // Set anew by each word, so the line ends up without its last word's trailing space.
        line.width = x + inked;
        // A copy, as the words must stay unplaced for the next Break.
        for (Run run : word.runs) {
            run.x = x;
            x += run.width;
            line.scale = std::max(line.scale, run.look.scale);
            // Words of one look are drawn as one run, which keeps right-to-left text in order.
            Run* last = line.runs.isEmpty() ? nullptr : &line.runs.last();
            if (last && run.kind == Kind::Text && last->kind == run.kind && last->look == run.look) {
                last->text += run.text;
                last->width += run.width;
            } else {
                line.runs.append(run);
            }
        }
        lineEnded = word.endsLine;
    }

    Stack(block, lineSpacing);
    return block;
}

// Capitals are centred in their line, whatever room the font keeps for accents.
void TextLayout::Stack(Block& block, qreal lineSpacing)
{
    // Starts afresh, since Elide stacks a block that was stacked before.
    block.size = {0, 0};
    for (Line& line : block.lines) {
        const qreal scale = line.runs.isEmpty() ? 1 : line.scale;
        const qreal height = LINE_HEIGHT * lineSpacing * scale;
        // At scale 1 and spacing 1 the first baseline is (1.2 + 0.71) / 2 = 0.955, with 0.245
        // above the capitals and below them.
        line.baseline = block.size.height() + (height + CAP_HEIGHT * scale) / 2;
        block.size = {std::max(block.size.width(), line.width), block.size.height() + height};
    }
}

bool TextLayout::Elide(Block& block, QSizeF box) const
{
    qsizetype kept = 0;
    for (qreal height = 0; kept < block.lines.size(); ++kept) {
        const Line& line = block.lines[kept];
        height += LINE_HEIGHT * lineSpacing * (line.runs.isEmpty() ? 1 : line.scale);
        // The first line stays even in a box too low for it. With lines of 1.2, a height of 2.5
        // keeps two.
        if (kept > 0 && height > box.height())
            break;
    }
    const bool linesCut = kept < block.lines.size();
    block.lines.resize(kept);
    bool cut = linesCut;
    for (Line& line : block.lines) {
        const bool last = &line == &block.lines.last();
        // The last line kept gets an ellipsis even if it fits, to show that lines are gone.
        if (line.width > box.width() || (linesCut && last)) {
            CutLine(line, box.width());
            cut = true;
        }
    }
    Stack(block, lineSpacing);
    return cut;
}

// Drops what does not fit before an ellipsis, whole pictures and single letters, and the blanks that the cut leaves.
void TextLayout::CutLine(Line& line, qreal maxWidth) const
{
    // Taken before anything is dropped: the ellipsis looks like the line's original end.
    const RichText::Look look = line.runs.isEmpty() ? RichText::Look{} : line.runs.last().look;
    const qreal ellipsis = Advance({Kind::Text, QString(ELLIPSIS), look});
    while (!line.runs.isEmpty()) {
        Run& run = line.runs.last();
        if (run.kind == Kind::Text) {
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, run.text);
            graphemes.toEnd();
            // With a width of 5 and an ellipsis of 0.8, the text must end by 4.2.
            while (!run.text.isEmpty() && run.x + run.width + ellipsis > maxWidth) {
                run.text.truncate(graphemes.toPreviousBoundary());
                run.width = Advance(run);
            }
            while (run.text.endsWith(' '))
                run.text.chop(1);
            run.width = Advance(run);
            // A run left empty is removed, and the one before it is tried.
            if (!run.text.isEmpty())
                break;
        } else if (run.x + run.width + ellipsis <= maxWidth) {
            break;
        }
        line.runs.removeLast();
    }
    if (!line.runs.isEmpty() && line.runs.last().kind == Kind::Text && line.runs.last().look == look) {
        line.runs.last().text += ELLIPSIS;
        line.runs.last().width += ellipsis;
    } else {
        // If nothing fits, the ellipsis stands alone at 0, even where it is wider than the box.
        const qreal x = line.runs.isEmpty() ? 0 : line.runs.last().x + line.runs.last().width;
        line.runs.append({Kind::Text, QString(ELLIPSIS), look, ellipsis, x});
    }
    line.width = line.runs.last().x + line.runs.last().width;
}
