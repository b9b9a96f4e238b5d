#pragma once

#include "engine/modes/GameModeType.h"

#include <QStringList>

// The number of hands played in each mode, indexed by `GameModeType`, and the favourites that follow from it.
class FavoriteGameModeParser {
public:
    struct FavoriteMode {
        QString name;
        int handsPlayed;
    };

    static QList<int> ModesPlayedList();
    static void SetModesPlayedList(const QList<int>& counters);
    // Reads anyone's counters. There is one for every mode: a missing or unreadable one is 0.
    static QList<int> ParseModesPlayedList(const QString& text);
    static QString GetInitModeStringList();

    static void ModePlayed(GameModeType mode, int handsPlayed);

    // Of modes played equally often the lowest comes first, so even a new player has favourites.
    static FavoriteMode FavoriteModeTuple();
    static QStringList GetTop3GameModes(const QList<int>& baseModesPlayedList);
};
