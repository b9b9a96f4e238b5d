/*
 * Turns markup into spans of text that each have one look. The parser walks it once, changing its
 * current look at known tags and adding other characters to the last span. Escape counts on this
 * walk to drop the mark it adds.
 */
#include "platform/ui/RichText.h"

#include "platform/ui/Style.h"

namespace RichText {
namespace {

// Follows an escaped '<', so that no tag begins there. It has no width, should the text be shown some other way.
constexpr QChar WORD_JOINER(0x2060);
constexpr qreal MAX_SCALE = 10;

QColor ParseColor(QStringView value)
{
    // The pure colours would glare beside the game's own.
    static const QHash<QString, QColor> NAMED{
        {"yellow", Style::textGold}, {"red", Style::textRed}, {"green", Style::textGreen}};
    QString name = value.toString().remove('"');
    // For example, #11223380 becomes #80112233.
    if (name.startsWith('#') && name.size() == 9)
        name = '#' + name.right(2) + name.mid(1, 6); // markup puts the alpha last, Qt first
    // Stays invalid if Qt can't read it either, and OpenColor then refuses the tag.
    return NAMED.value(name, QColor::fromString(name));
}

class Parser {
public:
    QList<Span> Run(QStringView markup)
    {
        for (qsizetype at = 0; at < markup.size(); ++at) {
            // A '<' that begins no known tag is shown, and the walk goes on at the very next
            // character, so a real tag after it is still found.
            const qsizetype end = markup[at] == '<' ? markup.indexOf('>', at) : -1;
            if (end > 0 && Apply(markup.sliced(at + 1, end - at - 1)))
                at = end;
            else if (markup[at] != WORD_JOINER)
                Append(markup[at]);
        }
        return spans;
    }

private:
    void Append(QChar character)
    {
        // A coin's span holds no text, so what follows it needs a new span even in the same look.
        if (spans.isEmpty() || spans.last().coin || spans.last().look != look)
            spans.append({{}, look});
        spans.last().text.append(character);
    }

    // False if it is no tag of ours.
    bool Apply(QStringView tag)
    {
        const bool opens = !tag.startsWith('/');
        const QStringView name = tag.sliced(opens ? 0 : 1);
        // These three are plain switches: one closing tag ends them however often they were
        // opened, while colour and size go back to the outer value.
        if (name == u"b")
            look.bold = opens;
        else if (name == u"u")
            look.underline = opens;
        else if (name == u"s")
            look.strikeOut = opens;
        else if (tag == u"br")
            Append('\n');
        else if (tag == u"sprite=0")
            spans.append({{}, look, true});
        else if (tag == u"/color")
            look.color = outerColors.isEmpty() ? QColor() : outerColors.takeLast();
        else if (tag == u"/size")
            look.scale = outerScales.isEmpty() ? 1 : outerScales.takeLast();
        else if (tag.startsWith(u"color="))
            return OpenColor(ParseColor(tag.sliced(6)));
        else if (tag.startsWith(u"size=") && tag.endsWith('%'))
            return OpenScale(tag.sliced(5).chopped(1).toDouble() / 100);
        else
            return false;
        return true;
    }

    bool OpenColor(const QColor& color)
    {
        if (color.isValid())
            outerColors.append(std::exchange(look.color, color));
        return color.isValid();
    }

    bool OpenScale(qreal scale)
    {
        // 150% arrives as 1.5. A number that can't be read arrives as 0 and is refused, so its tag
        // is shown as text.
        const bool sensible = scale > 0 && scale <= MAX_SCALE;
        if (sensible)
            outerScales.append(std::exchange(look.scale, scale));
        return sensible;
    }

    QList<Span> spans;
    Look look;
    QList<QColor> outerColors;
    QList<qreal> outerScales;
};

} // namespace

QList<Span> Parse(const QString& markup)
{
    if (!markup.contains('<'))
        return {{markup}};
    return Parser().Run(markup);
}

QString PlainText(const QString& markup)
{
    QString plain;
    // Coins add nothing here, as their text is empty.
    for (const Span& span : Parse(markup))
        plain += span.text;
    return plain;
}

QString Escape(const QString& text)
{
    return QString(text).replace('<', QString('<') + WORD_JOINER);
}

} // namespace RichText
