/*
 * Splits a journey's line into a command name and its arguments, and compares argument texts with
 * what the game shows. The constructor fills the words once, and the accessors then read them
 * through At, whose range check turns a missing argument into a JourneyFailure. Quoted words pass
 * through Unescape on the way in, numeric ones through ToNumber when they are asked for.
 */
#include "drive/Line.h"

#include <QRegularExpression>

namespace {

QString Unescape(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // WORD lets a backslash into a quoted word only with a character behind it, so text[i + 1]
        // exists. Other pairs keep their backslash: \d stays \d for a regular expression.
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

bool Word::Fits(const QString& candidate) const
{
    if (!pattern)
        return candidate.simplified() == text.simplified();
    // Asked once a frame of every text on the screen, so each expression is made once.
    static QHash<QString, QRegularExpression> made;
    auto whole = made.find(text);
    if (whole == made.end())
        whole = made.insert(text, QRegularExpression(QRegularExpression::anchoredPattern(text)));
    if (!whole->isValid())
        throw JourneyFailure(Spelling() + " is no regular expression: " + whole->errorString());
    return whole->match(candidate.simplified()).hasMatch();
}

Line::Line(const QString& source)
{
    if (source.trimmed().startsWith('#'))
        return;
    static const QRegularExpression WORD(R"re((~?)"((?:[^"\\]|\\.)*)"|(\S+))re");
    for (const QRegularExpressionMatch& match : WORD.globalMatch(source)) {
        // An empty "" is a word too: group 3 takes no part in its match, so it counts as quoted.
        const bool quoted = !match.hasCaptured(3);
        const bool pattern = quoted && !match.captured(1).isEmpty();
        words.append({quoted ? Unescape(match.captured(2)) : match.captured(3), quoted, pattern});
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
    // "1.5h" gives 1.5 * 3600 = 5400, while "90" ends in no unit and is read whole, as 90 seconds.
    return unit == UNITS.end() ? ToNumber(text) : ToNumber(text.chopped(1)) * *unit;
}
