/*
 * Builds the map that a row shows for a player and opens the profile behind a tapped row, choosing
 * which one by the `isMe` flag that the map carries.
 */
#include "competition/ranking/RankedEntry.h"

#include "backend/account/PlayerName.h"
#include "backend/identity/PlayFabUserData.h"
#include "platform/audio/Audio.h"
#include "progression/medals/ProfilePopup.h"

QVariantMap RankedEntry::Player(const QString& playFabID, const QString& name, const QString& avatarID)
{
    constexpr int SHORTEST_NAME = 3;
    // The trim catches blanks such as three spaces, which the length alone would let pass; "Al"
    // becomes "Player #" and the id.
    const bool nameless = name.trimmed().isEmpty() || name.size() < SHORTEST_NAME;
    return {{"id", playFabID},
            {"name", PlayerName::Shown(nameless ? "Player #" + playFabID : name)},
            {"avatarID", avatarID},
            {"isMe", playFabID == PlayFabUserData::PlayFabID()}};
}

void RankedEntry::ShowProfileButtenPressed(const QString& picture)
{
    Audio::PlayClick();
    if (player["isMe"].toBool())
        ProfilePopup::Show();
    else
        ProfilePopup::Show(player["id"].toString(), picture);
}
