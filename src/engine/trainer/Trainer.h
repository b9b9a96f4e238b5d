#pragma once

#include "engine/paytables/Paytable.h"
#include "platform/core/Callback.h"
#include "platform/scene/Routine.h"

// Which positions are held, from the left.
using HoldPattern = std::array<bool, HAND_SIZE>;

struct RatedHold {
    HoldPattern hold{};
    int credits = 0; // won over the trial draws that count
};

struct TrainerResult {
    // Every way to hold, worst first.
    std::array<RatedHold, 1 << HAND_SIZE> holds;

    const RatedHold& Best() const { return holds.back(); }
    int CreditsFor(const HoldPattern& hold) const;
};

// Rates every way to hold a dealt hand by playing trial draws, so its advice is an estimate.
class Trainer {
public:
    // The average pay for a credit over all holds, in the last run that finished.
    static inline float winPerc = 0;

    // Rates one hold each frame, the first at once, and answers 32 frames later. A stopped run answers nothing.
    // `deck` is the cards that were not dealt.
    static Routine checkOdds(std::vector<Card> deck, Hand hand, Paytable paytable, int betIncrement,
                             Callback<TrainerResult> onDone);

    // One frame's work. It shuffles `remainingCards`, which are card codes.
    static int RateHold(const HoldPattern& hold, const HandCodes& hand, std::span<int> remainingCards,
                        const Paytable& paytable, int betIncrement);
};
