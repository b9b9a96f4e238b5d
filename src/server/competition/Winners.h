#pragma once

#include "server/api/Route.h"

// The two public lists of winners, each newest first.
namespace server {

enum class WinnersList { Jackpot, Tournament };

struct Winner {
    QString playerId;
    qint64 amount = 0; // Coins, or a tournament's score.
    qint64 wonAt = 0;
    QString name;
    QString mode;
    QString avatar;
};

Routes WinnersRoutes();

// The caller holds the lock of the jackpot or of the calendar, whichever the list belongs to.
void AddWinner(Database& db, WinnersList list, const Winner& winner);

} // namespace server
