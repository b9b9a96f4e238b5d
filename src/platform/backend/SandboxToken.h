#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// The token of a sandbox sign-in. It proves nothing, so only a sandbox server takes its word for who the player and
// the player's friends (by their social user ids) are.
inline QString SandboxToken(const QString& userId, const QString& fullName = {}, const QStringList& friendIds = {})
{
    const QJsonObject claims{{"id", userId}, {"name", fullName}, {"friends", QJsonArray::fromStringList(friendIds)}};
    return QString::fromUtf8(QJsonDocument(claims).toJson(QJsonDocument::Compact));
}
