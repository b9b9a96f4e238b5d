#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

// The JSON texts that travel to and from the server.
namespace Json {

// None unless the whole text is one object.
inline std::optional<QJsonObject> ParseObject(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

inline QString ToText(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// An object whose members keep the order given; QJsonObject would sort them.
inline QString Ordered(std::initializer_list<std::pair<QString, QJsonValue>> members)
{
    const auto text = [](const QJsonValue& value) {
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    };
    QStringList pairs;
    for (const auto& [key, value] : members)
        pairs.append(text(key) + ':' + text(value));
    return '{' + pairs.join(',') + '}';
}

} // namespace Json
