/*
 * Counts what happens at the tables in the preferences and tells listeners and the analytics about
 * it. A deal enters through HandPlayed, and its wins through HitCardCombination or
 * HitMultipleCardCombinations; both raise stored counters by way of Increase. The tables at the
 * top decide which combinations have a counter and which counts send an attribution event. Nothing
 * is cached here: a count is read from the preferences when it is needed, so the order of storing
 * and reading within a method matters.
 */
#include "backend/statistics/StatsAccessor.h"

#include "backend/statistics/StatRows.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "services/framework/SVB.h"

#include <algorithm>
#include <limits>

namespace {

namespace Keys = PlayerPrefKeys;
using Tokens = AnalyticsHandlerAdjust;

// Ties the name of a combination to the preference that counts it.
struct HitCounter {
    QLatin1String combination;
    const char* key;
};

// Besides these only the royal flushes are counted: the bonus kinds of four of a kind, for one, are not.
constexpr HitCounter HIT_COUNTERS[] = {
    {CardCombination::JACKS_OR_BETTER, Keys::JacksOrBetterHit},
    {CardCombination::TWO_PAIR, Keys::TwoPairHit},
    {CardCombination::THREE_OF_A_KIND, Keys::ThreeOfAKindHit},
    {CardCombination::STRAIGHT, Keys::StraightHit},
    {CardCombination::FLUSH, Keys::FlushHit},
    {CardCombination::FULL_HOUSE, Keys::FullHouseHit},
    {CardCombination::FOUR_OF_A_KIND, Keys::FourOfAKindHit},
    {CardCombination::STRAIGHT_FLUSH, Keys::StraightFlushHit},
};

// An attribution event for hitting a combination so many times in one game.
struct GameplayTrigger {
    GameModeType mode;
    QLatin1String combination;
    int hits;
    const char* key;
    // Held by address, which lets the table be constexpr; the text is read when the event is sent.
    const QString* token;
};

// The stored count stops at `hits`, so an event that has been sent stays behind its own limit.
constexpr GameplayTrigger GAMEPLAY_TRIGGERS[] = {
    {GameModeType::DeucesWild, CardCombination::FIVE_OF_A_KIND, 3, Keys::V_5OAK_DW,
     &Tokens::ADJUST_GAMEPLAY_TRIGGER_3X_5OAK_DW},
    {GameModeType::JacksOrBetter, CardCombination::FOUR_OF_A_KIND, 2, Keys::V_4OAK_JOB,
     &Tokens::ADJUST_GAMEPLAY_TRIGGER_2X_4OAK_JOB},
};

struct Milestone {
    int hands;
    // Holds 0 until the milestone has been reported, then 1.
    const char* sentKey;
    const QString* token;
};

constexpr Milestone MILESTONES[] = {
    {350, Keys::TRACKED_ADJUST_350_HANDS_PLAYED, &Tokens::HANDS_PLAYED_350},
    {1050, Keys::TRACKED_ADJUST_1050_HANDS_PLAYED, &Tokens::HANDS_PLAYED_1050},
    {2450, Keys::TRACKED_ADJUST_2450_HANDS_PLAYED, &Tokens::HANDS_PLAYED_2450},
    {3500, Keys::TRACKED_ADJUST_3500_HANDS_PLAYED, &Tokens::HANDS_PLAYED_3500},
};

// DealCounter picks from this list by position, so the order must stay: single, triple, five, ten.
constexpr const char* DEAL_COUNTERS[] = {Keys::SingleHandsPlayed, Keys::TripleHandsPlayed, Keys::FiveHandsPlayed,
                                         Keys::TenHandsPlayed};

const char* DealCounter(int tableSize)
{
    // A size other than 3, 5 or 10, such as the 0 of the single-hand table, counts as single.
    return DEAL_COUNTERS[tableSize == 3 ? 1 : tableSize == 5 ? 2 : tableSize == 10 ? 3 : 0];
}

// Counts read from the preferences may hold anything that a damaged or edited file gave them, so sums and
// differences of them are taken in 64 bits, and a count stops at the largest int.
int Clamped(qint64 value)
{
    // The clamp must come before the cast: 2147483647 plus 1 stays 2147483647 instead of wrapping
    // to a negative count.
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Increase(const char* key, int amount = 1)
{
    // The clamped new value is also returned, so that a caller can compare it with a limit without
    // reading it again.
    const int value = Clamped(qint64{Prefs::GetInt(key)} + amount);
    Prefs::SetInt(key, value);
    return value;
}

void StoreAndReportIncrease(const char* key, int value, Event<int>& event)
{
    // Going from 5 to 8 reports 3. An equal or lower value reports nothing but is stored all the
    // same. The comparison needs the old count, so storing comes last.
    if (const int increase = Clamped(qint64{value} - Prefs::GetInt(key)); increase > 0)
        event.Invoke(increase);
    Prefs::SetInt(key, value);
}

} // namespace

void StatsAccessor::HandPlayed(GameModeType mode, int handQuantity)
{
    OnHandPlayed.Invoke(handQuantity);
    GameModePlayed(mode, handQuantity);
    // This comes before the milestone check, so that the deal which reaches 350 hands reports it
    // at once.
    Increase(Keys::LifetimeHandsPlayed, handQuantity);
    CheckPlayedHandsForAdjust();
    // One for the deal, however many hands it had: four hands at the ten-row table add 4 to the
    // lifetime hands and 1 to the ten-hand deals.
    Increase(DealCounter(tableSize()));
    OnGamesPlayedChanged.Invoke(GamesPlayed());
}

void StatsAccessor::GameModePlayed(GameModeType mode, int handsPlayed)
{
    FavoriteGameModeParser::ModePlayed(mode, handsPlayed);
}

void StatsAccessor::HitCardCombination(const CardCombination& combination, GameModeType gameModeType)
{
    if (!combination.IsWin())
        return;
    OnHitCardCombination.Invoke(combination);

    const QString name = combination.GetName();
    // Royals are told by IsAnyRoyal and not by name, so whatever it accepts shares one counter.
    if (combination.IsAnyRoyal())
        Increase(Keys::RoyalFlushHit);
    for (const HitCounter& counter : HIT_COUNTERS) {
        if (name == counter.combination)
            Increase(counter.key);
    }

    for (const GameplayTrigger& trigger : GAMEPLAY_TRIGGERS) {
        const bool counts = gameModeType == trigger.mode && name == trigger.combination;
        // The order of the tests matters, since Increase changes the count. With a limit of 3, the
        // third hit raises 2 to 3 and sends the event; from then on the second test fails and the
        // count rests at 3.
        if (counts && Prefs::GetInt(trigger.key) < trigger.hits && Increase(trigger.key) == trigger.hits)
            SVB::analytics.TrackEvent(*trigger.token);
    }
}

void StatsAccessor::HitMultipleCardCombinations(const QList<CardCombination>& combinations, GameModeType gameModeType)
{
    // The royals of this deal are the growth of the stored counter: 7 before and 9 after report 2.
    const int royalsBefore = RoyalFlushHit();
    for (const CardCombination& combination : combinations)
        HitCardCombination(combination, gameModeType);
    if (const int royals = RoyalFlushHit() - royalsBefore; royals > 0)
        OnHitMultipleRoyalFlushes.Invoke(royals);
}

int StatsAccessor::GamesPlayed()
{
    // The first operand is widened, which makes the whole sum 64 bits wide.
    return Clamped(qint64{SingleHandsPlayed()} + TripleHandsPlayed() + FiveHandsPlayed() + TenHandsPlayed());
}

void StatsAccessor::SetDeucesDrawn(int value)
{
    StoreAndReportIncrease(Keys::DeucesDrawn, value, OnDeucesDrawn);
}

void StatsAccessor::SetGiftsClaimed(int value)
{
    StoreAndReportIncrease(Keys::GiftsClaimed, value, OnGiftClaimed);
}

void StatsAccessor::SetMegaJackpotsWon(int value)
{
    OnMegaJackpotsWonChanged.Invoke(value);
    Prefs::SetInt(Keys::MegaJackpotsWon, value);
}

void StatsAccessor::SetTournamentHighestRank(double rank)
{
    // The event gets the rank as an int, while the preference keeps it as text that
    // TournamentHighestRank parses back.
    OnHighestTournamentRankChanged.Invoke(static_cast<int>(rank));
    Prefs::SetString(Keys::TournamentHighestRank, Format::N0(rank));
}

void StatsAccessor::SetTournamentTop100Reached(int value)
{
    OnT100TournamentReachedChanged.Invoke(value);
    Prefs::SetInt(Keys::TournamentTop100Reached, value);
}

void StatsAccessor::SetTotalGameplayTime(TimeSpan time)
{
    Prefs::SetString(Keys::TotalGameplayTime, time.ToString());
}

FavoriteGameModeParser::FavoriteMode StatsAccessor::FavoriteGameMode()
{
    return FavoriteGameModeParser::FavoriteModeTuple();
}

double StatsAccessor::GetDouble(const QString& playerPref)
{
    return Format::ParseDouble(Prefs::GetString(playerPref)).value_or(0);
}

TimeSpan StatsAccessor::GetTimeSpan(const QString& playerPref)
{
    return TimeSpan::Parse(Prefs::GetString(playerPref)).value_or(TimeSpan());
}

void StatsAccessor::CheckPlayedHandsForAdjust()
{
    for (const Milestone& milestone : MILESTONES) {
        // One call can report several milestones: 1100 hands with no flag set send both 350 and
        // 1050.
        if (LifetimeHandsPlayed() >= milestone.hands && Prefs::GetInt(milestone.sentKey) == 0) {
            AnalyticsHandlerAdjust::SendBareToken(*milestone.token);
            Prefs::SetInt(milestone.sentKey, 1);
        }
    }
}

void StatsAccessor::ResetPlayedHands()
{
    // The milestones' sent flags stay set, so counting up again does not report them a second
    // time.
    SetLifetimeHandsPlayed(0);
    for (const char* key : DEAL_COUNTERS)
        Prefs::SetInt(key, 0);
}

void StatsAccessor::LogAllStats()
{
    for (const StatRow& row : StatRows())
        Log::Info(row.headline + ": " + row.data);
}
