#pragma once

#include "engine/cards/Card.h"

// Canned hands, each named after the rule that it is made for: "C4Aces" for `CC4Aces`, and "CJokerFlush" for
// `CCFlush` with a joker.
class TestHands {
public:
    static std::optional<Hand> Named(const QString& name);
    static std::optional<Hand> ForCombination(const QString& id);
};
