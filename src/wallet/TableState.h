#pragma once

#include "engine/paytables/Paytable.h"
#include "platform/core/Event.h"

// What outlives a table's scene: the choice of the next table, and the events that goals and avatar tasks count.
// The tables inherit these, so `GameCore::isTournament` and `TableState::isTournament` are the same thing.
struct TableState {
    // The single-hand table plays, or is about to play, a tournament round.
    static inline bool isTournament = false;
    // 0 for the single-hand table, else 3, 5 or 10.
    static inline int multiHands = 0;
};

struct GameCoreState : TableState {
    // The lobby sets it before it loads the scene.
    static inline std::optional<Paytable> cachedPaytable;
    static const Paytable& CurrentPaytable();

    // Every stake in coins, a double-up's and a tournament round's too.
    static inline Event<double> OnDidBet;
    // Every win in coins, outside tournaments.
    static inline Event<double> OnDidWin;
    // These two are tested on the dealt hand as well as on the final one.
    static inline Event<> OnHitFlushWithoutHoldingCards;
    static inline Event<> OnHit4DeucesWithoutHoldingDeuces;
    static inline Event<> OnHitRoyalFlushInTournament;
};

struct GameCoreMultiState : TableState {
    // The lobby sets it before it loads the scene.
    static inline std::optional<Paytable> CurrentPaytable;

    // The stake and the win of all hands together.
    static inline Event<double> OnDidBet;
    static inline Event<double> OnDidWin;
    // Once for each hand in play.
    static inline Event<> OnHitFlushWithoutHoldingCards;
    static inline Event<> OnHit4DeucesWithoutHoldingDeuces;
};

inline const Paytable& GameCoreState::CurrentPaytable()
{
    if (!cachedPaytable)
        cachedPaytable.emplace(GameModeType::JacksOrBetter);
    return *cachedPaytable;
}
