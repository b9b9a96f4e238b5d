/*
 * Finds the picture for an avatar id in the catalogue, in the cache or by a fetch. Request notes
 * the wanted id first, and each way ends in Finish, which compares against it before it changes
 * the picture.
 */
#include "progression/avatars/UserAvatar.h"

#include "backend/identity/AvatarIds.h"
#include "backend/identity/PlayFabUserData.h"
#include "platform/text/Format.h"

void UserAvatar::SetAvatar(const QString& avatarID)
{
    Request(avatarID);
    // An id that is not a number is looked up in the catalogue as 0.
    if (!PlayFabUserData::AvatarIsFacebookImage(avatarID))
        Finish(avatarID, AvatarSpritesAsset::GetAvatarSpriteForID(Format::ParseInt(avatarID).value_or(0)));
    else if (cachedFacebookAvatars.contains(avatarID))
        Finish(avatarID, cachedFacebookAvatars.value(avatarID));
    else
        Fetch(avatarID);
}

void UserAvatar::SetPicture(const QString& name)
{
    // The emptied id no longer matches a fetch under way, so Finish will leave this picture alone.
    Request({});
    picture = name;
}

void UserAvatar::Request(const QString& avatarID)
{
    if (std::exchange(currentAvatarID, avatarID) != avatarID)
        Q_EMIT avatarIdChanged();
}

void UserAvatar::Fetch(const QString& avatarID)
{
    const auto fetched = [this, avatarID](const QString& name) {
        // The cache is shared by all widgets and is filled even if this one has moved on. A
        // failure is not cached, so the next request for that id tries again.
        cachedFacebookAvatars.insert(avatarID, name);
        Finish(avatarID, name);
    };
    const auto failed = [this, avatarID] {
        Log::Info("SET FB AVATAR FAILED FOR ID " + avatarID);
        Finish(avatarID, AvatarSpritesAsset::placeholderAvatar);
    };
    AvatarIds::GetFacebookProfilePicture({this, fetched}, {this, failed}, avatarID);
}

void UserAvatar::Finish(const QString& avatarID, const QString& name)
{
    // By the time that a fetch ends, the widget may show somebody else.
    if (avatarID == currentAvatarID)
        picture = name;
    // Raised for an outdated fetch too, where the picture has not changed.
    OnSetAvatar.Invoke();
}
