/*
 * Shows the cash and date of both saves and passes the player's choice on to PlayFabHandler. Show
 * may be called again while the popup is open and then renews the figures.
 */
#include "backend/save/SyncConflictPopup.h"

#include "backend/session/PlayFabHandler.h"
#include "platform/audio/Audio.h"

void SyncConflictPopup::Show(const QString& localCash, const QString& localDate, const QString& cloudCash,
                             const QString& cloudDate, bool localDataIsMostRecent)
{
    localCashText = localCash;
    localDateText = localDate;
    cloudCashText = cloudCash;
    cloudDateText = cloudDate;
    localIsMostRecent = localDataIsMostRecent;
    playfabIDText = PlayFabHandler::PlayerIdWithState();
    // Comes last, so that the popup appears with this conflict's values.
    SetActive(true);
}

void SyncConflictPopup::UseLocalButtonPressed()
{
    Audio::PlayClick();
    Hide();
    PlayFabHandler::ResolveConlictUseLocalSave();
}

void SyncConflictPopup::UseCloudButtonPressed()
{
    Audio::PlayClick();
    Hide();
    PlayFabHandler::ResolveConlictUseCloudSave();
}
