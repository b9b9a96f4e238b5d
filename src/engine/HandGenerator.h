#pragma once

#include "engine/cards/Card.h"
#include "engine/modes/GameModeType.h"

// The big hand: one strong hand that the single-hand table deals to every player once, early on.
class HandGenerator {
public:
    static constexpr int minHandsPlayed = 15;
    static constexpr int maxHandsPlayed = 20;

    // Whether the coming deal is the big hand; the count includes that deal. Only the deal of a hand may ask:
    // a double-up would use the gift up without paying it.
    static bool ShouldGenerateBigHand(int lifetimeHandsPlayed);
    // Uses the gift up. The cards are five different ones of the mode's deck.
    static Hand GenerateBigHand(GameModeType gameModeType);

    // True too once its time has passed.
    static bool HasSeenBigHand();
    static void SetHasSeenBigHand(bool seen);
};
