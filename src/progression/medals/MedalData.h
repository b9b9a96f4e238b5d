#pragma once

#include "platform/core/Event.h"

#include <array>

enum class MedalType { GamesPlayed, MegaJackpotWon, HighestTournamentRank, TournamentTop100Reached, GoalsCompleted };
enum class MedalState { None, Bronze, Silver, Gold, Platinum };

// The five lifetime medals: what each tier takes, and the tier that the player has been awarded.
class MedalData {
public:
    using enum MedalType;
    static constexpr std::array TYPES{GamesPlayed, MegaJackpotWon, HighestTournamentRank, TournamentTop100Reached,
                                      GoalsCompleted};
    // Bronze to platinum.
    using Thresholds = std::array<int, 4>;

    // After a tier was stored.
    static inline Event<> OnAnyMedalGained;

    static const Thresholds& GetThresholdList(MedalType type);
    // The highest tier that a counter's value has earned.
    static MedalState TierFor(MedalType type, int value);

    static MedalState Tier(MedalType type);
    static void SetTier(MedalType type, MedalState tier);
    static bool AllArePlatinum();

    static QString TypeName(MedalType type);
    static QString Title(MedalType type);
    static QString MedalPicture(MedalType type, MedalState tier);
};
