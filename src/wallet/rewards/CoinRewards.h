#pragma once

#include "platform/core/Callback.h"

// The steps shared by the screens that give coins away.
namespace CoinRewards {

// Reports coins with the balance as it stands, under a parameter such as "coins_earned_ads".
void LogEarned(const QString& source, double coins);
// Pays the free-coin gift and starts its countdown. The caller saves.
void PayGift(const Action& updateCash);
// Pays for a watched video. The caller saves.
void PayVideo(double coins, const Action& updateCash);

bool VideoIsReady();
// Reports the video as one of that type, silences the music and shows it.
void StartVideo(const QString& type);
// The same, for a screen that tells the attribution service itself.
void ShowVideo(const QString& type);
// After a video, which has had the sound device.
void RestartAudio();
void UnmuteMusic();

} // namespace CoinRewards
