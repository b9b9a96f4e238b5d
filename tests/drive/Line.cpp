#include "drive/Line.h"

#include <QRegularExpression>

namespace {

QString Unescape(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool escaped = text[i] == '\\' && QString("n\"\\").contains(text[i + 1]);
        i += escaped;
        plain += escaped && text[i] == 'n' ? QChar('\n') : text[i];
    }
    return plain;
}

double ToNumber(const QString& text)
{
    bool valid = false;
    const double number = text.toDouble(&valid);
    if (!valid)
        throw JourneyFailure(text + " is not a number");
    return number;
}

} // namespace

Line::Line(const QString& source)
{
    if (source.trimmed().startsWith('#'))
        return;
    static const QRegularExpression WORD(R"re("((?:[^"\\]|\\.)*)"|(\S+))re");
    for (const QRegularExpressionMatch& match : WORD.globalMatch(source)) {
        const bool quoted = !match.hasCaptured(2);
        words.append({quoted ? Unescape(match.captured(1)) : match.captured(2), quoted});
    }
    if (!words.isEmpty())
        name = words.takeFirst().text;
}

const Word& Line::At(qsizetype index) const
{
    if (index >= words.size())
        throw JourneyFailure(name + " needs more arguments");
    return words[index];
}

QStringList Line::Texts(qsizetype from) const
{
    QStringList texts;
    for (qsizetype i = from; i < words.size(); ++i)
        texts.append(words[i].text);
    return texts;
}

QString Line::Spelling() const
{
    QStringList spellings;
    for (const Word& word : words)
        spellings.append(word.Spelling());
    return spellings.join(' ');
}

double Line::Number(qsizetype index) const
{
    return ToNumber(Text(index));
}

double Line::Seconds(qsizetype index) const
{
    static const QHash<QString, double> UNITS{{"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}};
    const QString& text = Text(index);
    const auto unit = UNITS.find(text.right(1));
    return unit == UNITS.end() ? ToNumber(text) : ToNumber(text.chopped(1)) * *unit;
}
