#pragma once

#include "platform/scene/Component.h"

// A row of any ranked list: a player, in the colours of its place in the list, whose profile a tap opens.
class RankedEntry : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Made by `Player`.
    VIEW_OPTION(QVariantMap, player)

public:
    // What a row shows of a player: `id`, `name`, `avatarID` and `isMe`.
    static QVariantMap Player(const QString& playFabID, const QString& name, const QString& avatarID);

    // `picture` is what the row's avatar shows.
    Q_INVOKABLE void ShowProfileButtenPressed(const QString& picture);
};
