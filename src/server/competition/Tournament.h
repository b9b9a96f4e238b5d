#pragma once

#include "server/Clock.h"

#include <QList>
#include <QStringList>

namespace server {

// The games that tournaments go through, under the names that the game knows them by.
inline const QStringList TOURNAMENT_MODES{
    "JACKS OR BETTER",   "DEUCES WILD",       "DOUBLE DOUBLE FMH",        "TRIPLE DOUBLE DRAW POKER",
    "BONUS DEUCES WILD", "TRIPLE DOUBLE FMH", "DOUBLE DOUBLE BONUS PLUS", "SUPER DOUBLE DOUBLE BONUS",
};

// A round is over when its coins no longer pay for a hand.
constexpr qint64 COINS_PER_HAND = 500;

// Pays `coins` to every rank from `firstRank` to `lastRank`.
struct PrizeBracket {
    qint64 firstRank;
    qint64 lastRank;
    qint64 coins;
};

struct Tournament {
    qint64 id = 0;
    qint64 mode = 0; // Index into `TOURNAMENT_MODES`.
    qint64 startsAt = 0;
    qint64 endsAt = 0;
    qint64 nextStartsAt = 0;
    bool settled = false;

    // The rules, which each tournament hands on to the next.
    qint64 roundCoins = 50'000;
    qint64 roundLength = 3 * MINUTE;
    QString entryCosts = "0,500,1000,1500,2500";
    QString prizes = "1,50000,2,30000,3,20000,5,10000,10,5000,25,2500,50,1000,100,500";

    qint64 NextMode() const { return (mode + 1) % TOURNAMENT_MODES.size(); }

    // Both refuse a text that the game could not use.
    QList<qint64> EntryCosts() const;
    QList<PrizeBracket> PrizeBrackets() const;

    void CheckRules() const
    {
        EntryCosts();
        PrizeBrackets();
    }
};

} // namespace server
