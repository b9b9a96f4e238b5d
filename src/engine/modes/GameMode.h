#pragma once

#include "engine/modes/GameModeType.h"

#include <QList>
#include <QString>

#include <optional>

// The catalogue of the game modes, and the modes that the player started last.
class GameMode {
public:
    static constexpr int ModesCount = 40;

    // Each is empty for a value that is no mode.
    static QString GetModeName(GameModeType mode);
    static QString GetUpperCaseModeName(GameModeType mode);
    // The key by which lobby tiles and tournaments name a mode's paytable, such as "PTJacksOrBetter".
    static QString GetPaytable(GameModeType mode);
    static std::optional<GameModeType> FromPaytable(const QString& key);

    // Latest first. A save from elsewhere may list values that are no mode.
    static QList<GameModeType> RecentGameModesSingle();
    static QList<GameModeType> RecentGameModesMulti();
    static void AddRecentGameMode(GameModeType mode, bool isSingleMode);
};
