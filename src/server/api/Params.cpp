/*
 * Turns a request body into checked values, so that handlers can use what they read without
 * testing it again. Text readers all pass through CheckedText and then add their own limits on
 * characters; number readers all end in CheckedNumber. A failed check throws and ends the call, so
 * no reader returns an error value or a default.
 */
#include "server/api/Params.h"

#include "server/api/Refusal.h"

#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace server {
namespace {

[[noreturn]] void Refuse(const QString& key, const QString& expectation)
{
    // The key may come from the client, so it is cut to 64 characters. Both texts go into one arg
    // call, which keeps a "%2" inside the key from being taken for a placeholder.
    throw Refusal{INVALID_PARAMS, QString("\"%1\" must be %2.").arg(key.left(64), expectation)};
}

bool IsControl(QChar c)
{
    return c.category() == QChar::Other_Control;
}

// A control character, a direction override, embedding or isolate, or a line or paragraph separator: among other
// players' lines it would turn the texts after it around, or break them.
bool SteersLayout(QChar c)
{
    return IsControl(c) || (c >= u'\u202A' && c <= u'\u202E') || (c >= u'\u2066' && c <= u'\u2069') || c == u'\u2028' ||
           c == u'\u2029';
}

double CheckedNumber(double number, const QString& key, double min, double max)
{
    // Written so that NaN fails too.
    if (!(number >= min && number <= max))
        Refuse(key, QString("a number from %1 to %2").arg(min, 0, 'f', 0).arg(max, 0, 'f', 0));
    return number;
}

} // namespace

// Lengths count UTF-16 units, so an emoji outside the basic plane counts as two. A missing field
// is no string and is refused even when minLength is 0.
QString CheckedText(const QJsonValue& value, const QString& what, qsizetype minLength, qsizetype maxLength)
{
    const QString text = value.toString();
    if (!value.isString() || text.size() < minLength || text.size() > maxLength || text.contains(QChar::Null))
        Refuse(what, QString("a text of %1 to %2 characters").arg(minLength).arg(maxLength));
    // A name that was cut in the middle of an emoji ends in half a character, which UTF-8 cannot hold.
    return text.isValidUtf16() ? text : QString::fromUtf8(text.toUtf8());
}

Params Params::Parse(const QByteArray& body)
{
    if (body.isEmpty())
        return Params();
    // Malformed JSON yields a document without an object, so it gets the same refusal as an array.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        throw Refusal{INVALID_PARAMS, "The body must be a JSON object."};
    return Params(document.object());
}

QString Params::Text(const QString& key, qsizetype minLength, qsizetype maxLength) const
{
    return CheckedText(object[key], key, minLength, maxLength);
}

QString Params::Line(const QString& key, qsizetype minLength, qsizetype maxLength) const
{
    const QString text = Text(key, minLength, maxLength);
    if (std::ranges::any_of(text, IsControl))
        Refuse(key, "free of control characters");
    return text;
}

QString Params::Name(const QString& key, qsizetype minLength, qsizetype maxLength) const
{
    const QString text = Text(key, minLength, maxLength);
    if (std::ranges::any_of(text, SteersLayout))
        Refuse(key, "free of control characters");
    return text;
}

QString Params::CleanName(const QString& key, qsizetype maxLength) const
{
    // A line break or a tab becomes a blank, as before.
    QString text = Text(key, 0, maxLength);
    // Characters that count as space survive this step, so that simplified can turn them into
    // blanks: "Ann", a line break and "Lee" become "Ann Lee", while a direction override simply
    // vanishes. The length was checked before, and the result may be empty.
    text.removeIf([](QChar c) { return SteersLayout(c) && !c.isSpace(); });
    return text.simplified();
}

QStringList Params::Texts(const QString& key, qsizetype maxCount, qsizetype maxLength) const
{
    // A missing list is refused, not read as empty. Each text needs at least one character, and a
    // bad one is reported under the list's key.
    const QJsonArray array = object[key].toArray();
    if (!object[key].isArray() || array.size() > maxCount)
        Refuse(key, QString("a list of at most %1 texts").arg(maxCount));
    QStringList texts;
    for (const auto& value : array)
        texts << CheckedText(value, key, 1, maxLength);
    return texts;
}

double Params::Number(const QString& key, double min, double max) const
{
    // A missing or non-numeric field becomes NaN, which fails the range check.
    return CheckedNumber(object[key].toDouble(NAN), key, min, max);
}

qint64 Params::Integer(const QString& key, qint64 min, qint64 max) const
{
    // The range comes first, so the cast below only sees numbers that have been bounded. 2.0
    // passes as 2, and 2.5 is refused.
    const double number = Number(key, double(min), double(max));
    if (number != std::floor(number))
        Refuse(key, "a whole number");
    return qint64(number);
}

double Params::NumberInText(const QString& key, double min, double max) const
{
    bool readable = false;
    const double number = Text(key, 1, 32).toDouble(&readable);
    // Text that can't be read as a number takes the same way out as one that is out of range.
    return CheckedNumber(readable ? number : NAN, key, min, max);
}

Params Params::Object(const QString& key) const
{
    if (!object[key].isObject())
        Refuse(key, "an object");
    return Params(object[key].toObject());
}

} // namespace server
