/*
 * Turns the stored statistics into text for display, one headline and one value to a row.
 * StatRows() reads the values through StatsAccessor at the moment of the call and keeps nothing,
 * so a caller that wants fresh figures calls it again. The small helpers serve the rows that need
 * more than a formatted number.
 */
#include "backend/statistics/StatRows.h"

#include "backend/statistics/StatsAccessor.h"
#include "foundation/text/NumberExtensions.h"

namespace {

using Stats = StatsAccessor;
using Format::N0;
using ShortNumberConverter::CoinsToCash;

QString BiggestHand()
{
    // Without a stored name the row is the amount alone, cut to whole coins. With one, the name
    // stands in capitals on a line above the amount.
    const QString name = Stats::BiggestHandsHit();
    const double coins = Stats::BiggestHandsValue();
    return name.isEmpty() ? CoinsToCash(std::trunc(coins)) : name.toUpper() + '\n' + CoinsToCash(coins);
}

// The hours run on past a day: 26:05:00.
QString TimePlayed()
{
    // A negative stored time counts as zero. 93900 seconds give 26 hours, 5 minutes and 0 seconds.
    const qint64 seconds = std::max<qint64>(Stats::TotalGameplayTime().WholeSeconds(), 0);
    return Format::TwoDigits(seconds / 3600) + ':' + Format::TwoDigits(seconds / 60 % 60) + ':' +
           Format::TwoDigits(seconds % 60);
}

// Zero stands for no record yet and shows as a dash; a rank of 12 with the prefix "#" shows as
// "#12".
QString Record(const QString& prefix, double value)
{
    return value > 0 ? prefix + N0(value) : QString("-");
}

} // namespace

QList<StatRow> StatRows()
{
    // The popup numbers its icons by position, so a row put in the middle shifts the picture of
    // those after it.
    return {
        {"HANDS PLAYED", N0(Stats::LifetimeHandsPlayed())},
        {"SINGLE HAND GAMES", N0(Stats::SingleHandsPlayed())},
        {"TRIPLE-HAND GAMES", N0(Stats::TripleHandsPlayed())},
        {"FIVE-HAND GAMES", N0(Stats::FiveHandsPlayed())},
        {"TEN-HAND GAMES", N0(Stats::TenHandsPlayed())},
        {"CASH WON", CoinsToCash(Stats::CoinsWonLifetime())},
        {"BIGGEST HAND", BiggestHand()},
        {"JACKS OR BETTER HIT", N0(Stats::JacksOrBetterHit())},
        {"TWO PAIR HIT", N0(Stats::TwoPairHit())},
        {"THREE OF A KIND HIT", N0(Stats::ThreeOfAKindHit())},
        {"STRAIGHT HIT", N0(Stats::StraightHit())},
        {"FLUSH HIT", N0(Stats::FlushHit())},
        {"FULL HOUSE HIT", N0(Stats::FullHouseHit())},
        {"FOUR OF A KIND HIT", N0(Stats::FourOfAKindHit())},
        {"STRAIGHT FLUSH HIT", N0(Stats::StraightFlushHit())},
        {"ROYAL FLUSH HIT", N0(Stats::RoyalFlushHit())},
        {"RUDO VIDADER CASH WON", CoinsToCash(Stats::MegaJackpotCoinsWon())},
        {"TIME PLAYED", TimePlayed()},
        {"FAVORITE GAME MODE", Stats::FavoriteGameMode().name.toUpper()},
        {"DOUBLE UPS WON", N0(Stats::DoubleUpsWon())},
        {"TRAINER OPTIMAL CHOICES", N0(Stats::TrainerOptimalChoices())},
        {"DEUCES DRAWN", N0(Stats::DeucesDrawn())},
        {"JOKERS DRAWN", N0(Stats::JokersDrawn())},
        {"DAILY REWARDS CLAIMED", N0(Stats::DailyRewardsClaimed())},
        {"GIFTS CLAIMED", N0(Stats::GiftsClaimed())},
        {"GOALS COMPLETED", N0(Stats::GoalsCompleted())},
        {"TOURNAMENT: NUMBER ENTERED", N0(Stats::TournamentNumberEntered())},
        {"TOURNAMENT: HIGHEST SCORE", Record("", Stats::TournamentHighestScore())},
        {"TOURNAMENT: HIGHEST RANK", Record("#", Stats::TournamentHighestRank())},
        {"TOURNAMENT: CASH WON", CoinsToCash(Stats::TournamentCashWon())},
    };
}
