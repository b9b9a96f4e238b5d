#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Event.h"

#include <QJsonObject>

// The server's configuration of the game. A key that is missing or unreadable has no value, and whoever asked for it
// keeps the setting as it was.
class TitleData {
public:
    // Raised after each successful read, before the user data are asked for.
    static inline Event<TitleData> OnRead;

    explicit TitleData(TextMap values) : values(std::move(values)) {}

    std::optional<QString> Text(const QString& key) const;
    std::optional<int> Int(const QString& key) const;
    std::optional<double> Double(const QString& key) const;
    std::optional<QJsonObject> Record(const QString& key) const;

private:
    TextMap values;
};
