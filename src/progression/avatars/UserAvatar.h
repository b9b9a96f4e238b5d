#pragma once

#include "platform/scene/Component.h"
#include "progression/avatars/AvatarSpritesAsset.h"

// Shows any player's avatar: one of the catalogue, or a social-network picture, which it fetches.
class UserAvatar : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString avatarId MEMBER currentAvatarID WRITE SetAvatar NOTIFY avatarIdChanged)
    // The name of the picture on show.
    VIEW_STATE(QString, picture, AvatarSpritesAsset::placeholderAvatar)

public:
    // A request has ended: at once, or when its picture has arrived or failed.
    Event<> OnSetAvatar;

    void SetAvatar(const QString& avatarID);
    // Shows this, whatever a fetch that is under way will bring.
    void SetPicture(const QString& name);

Q_SIGNALS:
    void avatarIdChanged();

private:
    void Request(const QString& avatarID);
    void Fetch(const QString& avatarID);
    void Finish(const QString& avatarID, const QString& name);

    static inline QHash<QString, QString> cachedFacebookAvatars;
    QString currentAvatarID;
};
