#pragma once

#include <QColor>
#include <QString>

// The catalogue of the avatars' pictures and colours. A number beyond one of its three ranges (built in, unlockable,
// live event) stands for that range's nearest entry. Default avatars and social pictures are in `AvatarIds`.
namespace AvatarSpritesAsset {

inline constexpr int IdOffset = 100;
inline constexpr int IdOffsetEvent = 200;
inline constexpr int AVATARS_PER_EVENT = 3;
inline constexpr int EVENT_COUNT = 17;
inline constexpr auto placeholderAvatar = "ui/avatars/placeholder";

struct UnlockableAvatar {
    QString avatar;
    QColor baseColor;
    QColor highlitghtColor;
};

QString GetAvatarSpriteForID(int id);
UnlockableAvatar GetUnlockableAvatarForID(int id);

// Whether a winners list's value names no avatar.
bool InvalidAwsAvatar(const QString& avatar);

} // namespace AvatarSpritesAsset
