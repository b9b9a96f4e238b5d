/*
 * Checks the play counters, the rows shown to the player and the stored list of latest winning
 * hands. Counts go in through StatsAccessor and are read back through its getters, its events and
 * the preferences. Some tests write preferences directly, past the setters, to bring in damaged or
 * unusual values. Listeners are attached before the action they are to record.
 */
#include "backend/statistics/LatestPlayerHands.h"
#include "backend/statistics/StatRows.h"
#include "backend/statistics/StatsAccessor.h"
#include "platform/standins/Sandbox.h"
#include "services/analytics/AnalyticsHandlerAdjust.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Stats = StatsAccessor;

CardCombination Named(QLatin1String name)
{
    return {"CCAny", name, nullptr};
}

// Collects what an event carries.
struct Heard : QObject {
    explicit Heard(Event<int>& event)
    {
        event.AddListener(this, [this](int value) { values.push_back(value); });
    }
    std::vector<int> values;
};

TEST(Statistics, CountsHandsByNumberAndDealsByTable)
{
    Heard hands(Stats::OnHandPlayed), games(Stats::OnGamesPlayedChanged);
    Stats::HandPlayed(GameModeType::JacksOrBetter, 1);
    // The table size, not the number of hands played, picks the counter: three hands at a table
    // for ten add 1 to the tens, 3 to the lifetime count and nothing to the triples. The games
    // event carries the running number of deals.
    Stats::tableSize = [] { return 10; };
    Stats::HandPlayed(GameModeType::DeucesWild, 3);

    EXPECT_EQ(Stats::LifetimeHandsPlayed(), 4);
    EXPECT_EQ(Stats::SingleHandsPlayed(), 1);
    EXPECT_EQ(Stats::TripleHandsPlayed(), 0);
    EXPECT_EQ(Stats::TenHandsPlayed(), 1);
    EXPECT_EQ(Stats::FavoriteGameMode().name, "Deuces Wild");
    EXPECT_EQ(hands.values, (std::vector{1, 3}));
    EXPECT_EQ(games.values, (std::vector{1, 2}));
}

TEST(Statistics, ReportsEachMilestoneOnceLowestFirst)
{
    QStringList sent;
    Sandbox::OnRecorded.AddListener(NO_OWNER, [&](const Sandbox::Entry& entry) { sent.append(entry.name); });
    // Setting 2449 and playing two hands takes the count past 350, 1050 and 2450. It stays above
    // all three, yet each is sent a single time.
    Stats::SetLifetimeHandsPlayed(2449);
    Stats::HandPlayed(GameModeType::JacksOrBetter, 1);
    Stats::HandPlayed(GameModeType::JacksOrBetter, 1);

    using Tokens = AnalyticsHandlerAdjust;
    EXPECT_EQ(sent, (QStringList{Tokens::HANDS_PLAYED_350, Tokens::HANDS_PLAYED_1050, Tokens::HANDS_PLAYED_2450}));
}

TEST(Statistics, CountsTheHitsOfAMultiHandDeal)
{
    using CC = CardCombination;
    int wins = 0;
    Stats::OnHitCardCombination.AddListener(NO_OWNER, [&] { ++wins; });
    Heard royals(Stats::OnHitMultipleRoyalFlushes);

    const CC quads = Named(CC::FOUR_OF_A_KIND);
    // Six entries, one of them empty, give 5 wins. Both royals count as royal flushes and are
    // announced together as 2, while the four aces add nothing to four of a kind. Counts are kept
    // per game mode, so the JOB key stays at 0.
    Stats::HitMultipleCardCombinations({Named(CC::NATURAL_ROYAL_FLUSH), Named(CC::WILD_ROYAL_FLUSH), CC(), quads,
                                        Named(CC::FOUR_ACES), Named(CC::FIVE_OF_A_KIND)},
                                       GameModeType::DeucesWild);
    EXPECT_EQ(wins, 5);
    EXPECT_EQ(Stats::RoyalFlushHit(), 2);
    EXPECT_EQ(Stats::FourOfAKindHit(), 1);
    EXPECT_EQ(Prefs::GetInt("V_5OAK_DW"), 1);
    EXPECT_EQ(Prefs::GetInt("V_4OAK_JOB"), 0);

    Stats::HitMultipleCardCombinations({quads, quads, quads}, GameModeType::JacksOrBetter);
    EXPECT_EQ(Prefs::GetInt("V_4OAK_JOB"), 2);
    EXPECT_EQ(royals.values, std::vector{2});
}

TEST(Statistics, SettersReportIncreasesOrEveryValue)
{
    Heard deuces(Stats::OnDeucesDrawn), jackpots(Stats::OnMegaJackpotsWonChanged);
    // From 0 the values rise by 3, stay, fall, then rise by 1. The deuces event carries just the
    // two rises, the jackpots event each value set, even an unchanged one.
    for (const int value : {3, 3, 1, 2}) {
        Stats::SetDeucesDrawn(value);
        Stats::SetMegaJackpotsWon(value);
    }
    EXPECT_EQ(deuces.values, (std::vector{3, 1}));
    EXPECT_EQ(jackpots.values, (std::vector{3, 3, 1, 2}));
}

// A damaged or edited preferences file may give a count any int: a count stops at the largest, and what has risen
// from the smallest has risen.
TEST(Statistics, CountsFromADamagedFileStayInRange)
{
    constexpr int MOST = std::numeric_limits<int>::max();
    namespace Keys = PlayerPrefKeys;
    // Adding to the largest int would overflow, which is undefined for signed numbers, so a sum
    // has to be limited before it is formed.
    for (const char* key : {Keys::LifetimeHandsPlayed, Keys::SingleHandsPlayed, Keys::TripleHandsPlayed,
                            Keys::FiveHandsPlayed, Keys::TenHandsPlayed})
        Prefs::SetInt(key, MOST);
    Heard games(Stats::OnGamesPlayedChanged);
    Stats::HandPlayed(GameModeType::JacksOrBetter, 10);
    EXPECT_EQ(Stats::LifetimeHandsPlayed(), MOST);
    EXPECT_EQ(Stats::SingleHandsPlayed(), MOST);
    EXPECT_EQ(games.values, std::vector{MOST});

    // The rise to 5 is 5 + 2147483648, more than an int holds, so the event carries the largest
    // one.
    Prefs::SetInt(Keys::DeucesDrawn, std::numeric_limits<int>::min());
    Heard deuces(Stats::OnDeucesDrawn);
    Stats::SetDeucesDrawn(5);
    EXPECT_EQ(deuces.values, std::vector{MOST});
}

TEST(Statistics, RowsReadAsThePlayerExpects)
{
    const struct {
        const char *key, *stored;
        int row;
        const char* shown;
    } cases[] = {
        {"CoinsWonLifetime", "12345", 5, "$123"},
        {"CoinsWonLifetime", "500000000000", 5, "$5B"},
        {"CoinsWonLifetime", "much", 5, "$0.00"},
        {"BiggestHandsValue", "9876.5", 6, "$98.76"},
        {"BiggestHandsValue", "10000", 6, "$100.00"},
        {"BiggestHandsHit", "Royal Flush", 6, "ROYAL FLUSH\n$100.00"},
        {"TotalGameplayTime", "1.02:05:00.5000000", 17, "26:05:00"},
        {"TotalGameplayTime", "long", 17, "00:00:00"},
        {"ModesPlayedList", "", 18, "2 WAYS ROYAL"},
        {"TournamentHighestRank", "0", 28, "-"},
        {"TournamentHighestRank", "1,234", 28, "#1,234"},
    };
    // The order of the rows matters, as the preferences persist: the ROYAL FLUSH row shows the
    // 10000 stored just before it, and the log below still finds the rank 1,234. Money is stored
    // in hundredths, so 9876.5 reads as $98.76, cut and not rounded.
    for (const auto& c : cases) {
        Prefs::SetString(c.key, c.stored);
        EXPECT_EQ(StatRows()[c.row].data, c.shown) << c.key << ' ' << c.stored;
    }

    const LogRecord log(LogType::Info);
    Stats::LogAllStats();
    EXPECT_TRUE(log.lines.contains("TOURNAMENT: HIGHEST RANK: #1,234"));
}

QString CloudList(const QString& timeStamp)
{
    return PlayedHandDataCollection{{{"ROYAL FLUSH", "CLOUD - 1 Hand", 2e10, timeStamp}}}.ToJSON();
}

TEST(LatestPlayerHands, KeepsTenAndYieldsOnlyToALaterList)
{
    for (int win = 1; win <= 11; ++win)
        LatestPlayerHands::AddWinningHand({"4 ACES", "LOCAL - 1 Hand", 1.0 * win, "3/7/2025 11:00:00 AM"});
    const QString local = LatestPlayerHands::JsonString();
    const QList<PlayedHandData> hands = PlayedHandDataCollection::CreateFromJSON(local).playedHandData;
    ASSERT_EQ(hands.size(), 10);
    // The list grows at its end and drops the oldest at the front, so win 1 is gone.
    EXPECT_EQ(hands.first().winnings, 2);

    // A hand of the same time is not later, and neither a list without hands nor an unreadable one
    // may clear the local list.
    for (const QString& cloud : {CloudList("3/7/2025 11:00:00 AM"), QString("{}"), QString("[{broken")}) {
        LatestPlayerHands::Init(cloud);
        EXPECT_EQ(LatestPlayerHands::JsonString(), local) << cloud.toStdString();
    }
    LatestPlayerHands::Init(CloudList("3/7/2025 1:00:00 PM"));
    EXPECT_EQ(LatestPlayerHands::JsonString(), CloudList("3/7/2025 1:00:00 PM"));
}

} // namespace
