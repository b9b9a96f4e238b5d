#pragma once

#include "competition/ranking/WinnersList.h"
#include "platform/core/Event.h"

// The winners of past tournaments, in the server's order. A record's `amount` is the winning score.
struct TournamentAllTimeWinners {
    static inline QList<WinnerRecord> latestWinnersData;
    static inline Event<> onGetLatestWinnersData;

    // A failure keeps the list as it was.
    static void GetLatestWinners(Action onError);
};
