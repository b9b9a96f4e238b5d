#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace server {

// A call's JSON object. Every reader checks type and bounds, and throws a `Refusal` that names the field.
class Params {
public:
    explicit Params(const QJsonObject& object = {}) : object(object) {}

    // An empty body is an empty object.
    static Params Parse(const QByteArray& body);

    bool Has(const QString& key) const { return object.contains(key); }
    bool IsNull(const QString& key) const { return object[key].isNull(); }
    QStringList Keys() const { return object.keys(); }

    QString Text(const QString& key, qsizetype minLength, qsizetype maxLength) const;
    // A text without control characters.
    QString Line(const QString& key, qsizetype minLength, qsizetype maxLength) const;
    // A line that other players see among their own: it may not turn the texts after it around, or break them.
    QString Name(const QString& key, qsizetype minLength, qsizetype maxLength) const;
    // A name that comes with something that must not be refused for it: what `Name` refuses is dropped, and blanks,
    // line breaks and tabs become one blank.
    QString CleanName(const QString& key, qsizetype maxLength) const;
    QStringList Texts(const QString& key, qsizetype maxCount, qsizetype maxLength) const;
    double Number(const QString& key, double min, double max) const;
    qint64 Integer(const QString& key, qint64 min, qint64 max) const;
    // A number that arrives as a JSON string.
    double NumberInText(const QString& key, double min, double max) const;
    Params Object(const QString& key) const;

private:
    QJsonObject object;
};

// Returns `value` as a text that either database stores unchanged, or refuses it under the name `what`.
QString CheckedText(const QJsonValue& value, const QString& what, qsizetype minLength, qsizetype maxLength);

} // namespace server
