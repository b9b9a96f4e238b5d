#pragma once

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

} // namespace Json
