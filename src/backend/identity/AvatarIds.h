#pragma once

#include "platform/core/Callback.h"

// What the login needs to know about avatars before the catalogue is there.
namespace AvatarIds {

inline constexpr int BUILT_IN_COUNT = 16;

// The built-in avatar of a player who has chosen none: the same on every device.
QString GetRandomAvatarID(const QString& playfabID);

// Fetches a social-network picture, with up to six requests, and answers with its name for a Picture. The
// player's own is also kept as `PlayFabUserData::FacebookAvatar`. An id that is not all digits fails unasked.
void GetFacebookProfilePicture(Callback<QString> onResult, Callback<QString> onFailure, const QString& id,
                               int retryCounter = 0);

// Makes that user's picture `PlayFabUserData::FacebookAvatar`, or empties it when the fetch fails.
void LoadOwnPicture(const QString& id);

} // namespace AvatarIds
