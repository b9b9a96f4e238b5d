#pragma once

#include "engine/paytables/Paytable.h"

// What a `Paytable` is built from.
struct GameDefinition {
    GameModeType mode;
    std::span<const PaytableRow> rows;
    Deck (*makeDeck)();
    const QString& dealToken;
    const QString& multiDealToken;
};

// Throws for a value that is no mode.
const GameDefinition& DefinitionOf(GameModeType mode);
