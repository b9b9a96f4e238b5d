#pragma once

#include "competition/ranking/WinnersList.h"
#include "platform/core/Event.h"

struct JackpotWinnerData : WinnerRecord {
    QString winAmountDollarString() const;
    // "2d ago", "3h ago", "1m ago" or "now", by the device's clock.
    QString GetTimeSpanString() const;
};

// The latest winners of the jackpot, newest first.
class JackpotWinners {
public:
    // None before the first list, while a fetch runs and after one has failed.
    static inline std::optional<QList<JackpotWinnerData>> latestWinnersData;
    static inline bool fetchingFailed = false;
    static inline Event<> onGetLatestWinnersData;

    static void GetLatestJackpotWinners();
    // These keep the player's rows in the server's lists up to date.
    static void UpdateWinnerName(const QString& newName);
    static void UpdateAvatarID(const QString& avatarID);

private:
    static inline bool isFetchingWinners = false;
};

namespace JackpotWinnersCheck {

// Tells the backend that the player has been paid a jackpot.
void SendWinnerToCloudscript(Action onSuccess = {}, Action onError = {});

} // namespace JackpotWinnersCheck
