#pragma once

#include "engine/modes/FavoriteGameModeParser.h"
#include "engine/rules/CardCombination.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "platform/time/TimeSpan.h"

// A statistic that is only stored, under the key of its own name: `Name()` and `SetName(value)`.
// clang-format off
#define STORED_COUNT(Name)                                                                                             \
    static int Name() { return Prefs::GetInt(PlayerPrefKeys::Name); }                                                  \
    static void Set##Name(int value) { Prefs::SetInt(PlayerPrefKeys::Name, value); }
#define STORED_AMOUNT(Name, Form)                                                                                      \
    static double Name() { return GetDouble(PlayerPrefKeys::Name); }                                                   \
    static void Set##Name(double value) { Prefs::SetString(PlayerPrefKeys::Name, Format::Form(value)); }
// clang-format on

// The player's lifetime statistics. They live in the preferences, and so travel in the cloud save. The events carry
// their changes to the goals, the avatar tasks and the medals.
class StatsAccessor {
public:
    // With the hands of a deal, before any counter has changed.
    static inline Event<int> OnHandPlayed;
    // With `GamesPlayed`, after all of them have.
    static inline Event<int> OnGamesPlayedChanged;
    // For every win, whether a counter takes it or not.
    static inline CardCombinationEvent OnHitCardCombination;
    // With the royal flushes of one multi-hand deal, if it had any.
    static inline Event<int> OnHitMultipleRoyalFlushes;
    // With the increase, before it is stored.
    static inline Event<int> OnDeucesDrawn;
    static inline Event<int> OnGiftClaimed;
    // With the new value, before it is stored, even when that is the old one.
    static inline Event<int> OnMegaJackpotsWonChanged;
    static inline Event<int> OnHighestTournamentRankChanged;
    static inline Event<int> OnT100TournamentReachedChanged;

    // The rows of the open table, however many of them are in play: 3, 5, 10, or 0 for the single-hand table.
    static inline std::function<int()> tableSize = [] { return 0; };

    // Once for each deal.
    static void HandPlayed(GameModeType mode, int handQuantity);
    static void GameModePlayed(GameModeType mode, int handsPlayed);
    static void HitCardCombination(const CardCombination& combination, GameModeType gameModeType);
    static void HitMultipleCardCombinations(const QList<CardCombination>& combinations, GameModeType gameModeType);

    STORED_COUNT(LifetimeHandsPlayed)
    // These four count deals, not hands, and `GamesPlayed` is their sum.
    STORED_COUNT(SingleHandsPlayed)
    STORED_COUNT(TripleHandsPlayed)
    STORED_COUNT(FiveHandsPlayed)
    STORED_COUNT(TenHandsPlayed)
    static int GamesPlayed();

    STORED_COUNT(JacksOrBetterHit)
    STORED_COUNT(TwoPairHit)
    STORED_COUNT(ThreeOfAKindHit)
    STORED_COUNT(StraightHit)
    STORED_COUNT(FlushHit)
    STORED_COUNT(FullHouseHit)
    STORED_COUNT(FourOfAKindHit)
    STORED_COUNT(StraightFlushHit)
    STORED_COUNT(RoyalFlushHit)

    STORED_COUNT(DoubleUpsWon)
    STORED_COUNT(TrainerOptimalChoices)
    STORED_COUNT(JokersDrawn)
    static int DeucesDrawn() { return Prefs::GetInt(PlayerPrefKeys::DeucesDrawn); }
    static void SetDeucesDrawn(int value);

    STORED_COUNT(DailyRewardsClaimed)
    static int GiftsClaimed() { return Prefs::GetInt(PlayerPrefKeys::GiftsClaimed); }
    static void SetGiftsClaimed(int value);
    static int GoalsCompleted() { return Prefs::GetInt(PlayerPrefKeys::GOALS_COMPLETED); }

    STORED_AMOUNT(CoinsWonLifetime, G17)
    STORED_AMOUNT(BiggestHandsValue, G17)
    // The display name of that win's combination.
    static QString BiggestHandsHit() { return Prefs::GetString(PlayerPrefKeys::BiggestHandsHit); }
    static void SetBiggestHandsHit(const QString& name) { Prefs::SetString(PlayerPrefKeys::BiggestHandsHit, name); }

    STORED_AMOUNT(MegaJackpotCoinsWon, G17)
    static int MegaJackpotsWon() { return Prefs::GetInt(PlayerPrefKeys::MegaJackpotsWon); }
    static void SetMegaJackpotsWon(int value);

    STORED_COUNT(TournamentNumberEntered)
    STORED_AMOUNT(TournamentHighestScore, N0)
    STORED_AMOUNT(TournamentCashWon, G17)
    // 0 until the player has had a rank.
    static double TournamentHighestRank() { return GetDouble(PlayerPrefKeys::TournamentHighestRank); }
    static void SetTournamentHighestRank(double rank);
    static int TournamentTop100Reached() { return Prefs::GetInt(PlayerPrefKeys::TournamentTop100Reached); }
    static void SetTournamentTop100Reached(int value);

    static TimeSpan TotalGameplayTime() { return GetTimeSpan(PlayerPrefKeys::TotalGameplayTime); }
    static void SetTotalGameplayTime(TimeSpan time);
    static FavoriteGameModeParser::FavoriteMode FavoriteGameMode();

    // A text that is absent or unreadable reads as zero.
    static double GetDouble(const QString& playerPref);
    static TimeSpan GetTimeSpan(const QString& playerPref);

    // Reports each milestone of hands played, once.
    static void CheckPlayedHandsForAdjust();
    // For the testers.
    static void ResetPlayedHands();
    static void LogAllStats();
};

#undef STORED_COUNT
#undef STORED_AMOUNT
