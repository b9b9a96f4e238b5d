/*
 * Searches a text for listed words after bringing it into a plain form. Contains checks that form
 * twice, as typed and with digits and signs read as letters, and RejectsName repeats this for
 * versions of the name without separators. One hit in any version is enough.
 */
#include "backend/account/BadWordFilter.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// In lower case and without accents. A word that is also part of a harmless one, as in "Cassandra", "Hancock" or
// "Marschall", counts only when it stands alone.
struct WordSource {
    // Found even inside a longer word.
    QStringList anywhere;
    // Found only as a whole word between characters that are not letters.
    QStringList alone;
};

const WordSource WORD_SOURCES[] = {
    // English
    {{"arsehole",   "asshole",   "bastard", "bitch",   "blowjob",  "bollocks", "bullshit", "cocksucker", "dickhead",
      "dildo",      "faggot",    "fuck",    "handjob", "hitler",   "jackass",  "jizz",     "nigga",      "nigger",
      "paedophile", "pedophile", "pussy",   "retard",  "shithead", "slut",     "vagina",   "wanker",     "whore"},
     {"anal",  "anus",   "arse", "ass",  "boobs",  "chink", "cock", "cum",  "cunt",
      "cunts", "fag",    "kike", "nazi", "nazis",  "penis", "piss", "porn", "prick",
      "rape",  "rapist", "sex",  "shit", "shitty", "spic",  "tits", "twat", "wank"}},
    // German
    {{"arschloch", "drecksau", "ficken", "ficker", "fotze", "hurensohn", "kanake", "missgeburt", "miststuck", "muschi",
      "scheiss", "schlampe", "schwanzlutscher", "schwuchtel", "siegheil", "titten", "wichser"},
     {"arsch", "fick", "hure", "kacke", "mose", "neger", "nutte", "pimmel", "spast", "spasti"}},
};

const QHash<QChar, QChar> LOOKALIKES{{'0', 'o'}, {'1', 'i'}, {'3', 'e'}, {'4', 'a'}, {'5', 's'},
                                     {'7', 't'}, {'@', 'a'}, {'$', 's'}, {'!', 'i'}};

// The decomposition splits an accented letter into the letter and its mark, and the marks are then
// removed, so "Ä" becomes "a". "Scheiße" becomes "scheisse" and so meets the listed "scheiss".
QString Plain(const QString& text)
{
    static const QRegularExpression accents("\\p{Mn}");
    return text.normalized(QString::NormalizationForm_KD).remove(accents).toLower().replace("ß", "ss");
}

QString WithLookalikesAsLetters(QString text)
{
    for (QChar& character : text)
        character = LOOKALIKES.value(character, character);
    return text;
}

// Expects text that has been through Plain, as the lists are in lower case. "big_ass" splits into
// "big" and "ass" and is a hit, while "Cassandra" stays one word and passes.
bool HoldsListedWord(const QString& text)
{
    static const QRegularExpression nonLetters("\\P{L}+");
    const QStringList words = text.split(nonLetters);
    return std::ranges::any_of(WORD_SOURCES, [&](const WordSource& source) {
        return std::ranges::any_of(source.anywhere, [&](const QString& word) { return text.contains(word); }) ||
               std::ranges::any_of(source.alone, [&](const QString& word) { return words.contains(word); });
    });
}

} // namespace

bool BadWordFilter::Contains(const QString& text)
{
    const QString plain = Plain(text);
    // Both passes are needed. "a55" is only found once the digits are letters, but "ass1" only
    // before that, since it would turn into the single word "assi".
    return HoldsListedWord(plain) || HoldsListedWord(WithLookalikesAsLetters(plain));
}

bool BadWordFilter::RejectsName(const QString& name)
{
    static const QRegularExpression blanks("\\s+", QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression signs("[^a-zA-Z0-9]+");
    // "b i t c h" is caught without its blanks and "b.i.t.c.h" without its signs. The untouched
    // name has to be checked too, because the last version loses accented letters and signs such
    // as "!" that stand for letters.
    return Contains(name) || Contains(QString(name).remove(blanks)) || Contains(QString(name).remove(signs));
}
