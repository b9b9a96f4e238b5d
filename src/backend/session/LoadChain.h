#pragma once

// What is read after a login and when the game comes to the front: the title data, then the user data with the offer
// and the segments, then, once `CloudSave` has decided which save counts, the tournament.
namespace LoadChain {

// Does nothing without a login, or while the user data are being read.
void GetUserData();
// After a login: the answers that earlier reads still wait for may be another account's, and are ignored.
void Restart();

// The chain's last steps. It is also how the game goes on offline.
void PlayerDataLoaded();
// Lets a start screen that still waits go on with the local data.
void ReleaseStartScreen();
// The save could not be settled: releases the start screen, and reads again later.
void TryAgainLater();

} // namespace LoadChain
