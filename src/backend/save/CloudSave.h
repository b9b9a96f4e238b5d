#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Event.h"

// Copies the preferences to the account, and settles after each read whether they or the account's copy count.
namespace CloudSave {

// The preferences hold the save that counts. Raised after every read that settles it.
inline Event<> OnDecided;

// A save that may not go now is dropped, not queued: the next one carries everything.
void Save(bool force);
// After a purchase is granted. Until an upload has carried it, the cloud's copy replaces this one only by choice.
void SavePurchase();
bool IsCrossDevicePlayer();

// From a login until its user data are decided nothing is saved, since it could overwrite newer progress.
void HoldUntilDecided();
bool IsHeld();
// The local save is another account's: the player will be asked, even if the game ends before that.
void AccountChanged();

// Ends in `LoadChain::PlayerDataLoaded`, at once or after the player's choice.
void TakeUserData(const UserDataResult& result);
void UseLocalSave();
void UseCloudSave();

} // namespace CloudSave
