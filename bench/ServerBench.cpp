#include "server/Server.h"
#include "server/support/TestDatabase.h"
#include "server/support/TestPlayer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A server set up as `felmarsh-server serve` does it, on loopback.
struct Site {
    explicit Site(DatabaseKind kind) : database(kind) {}

    static std::unique_ptr<QCoreApplication> ApplicationIfNone()
    {
        static int argc = 0;
        return QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, nullptr);
    }

    const std::unique_ptr<QCoreApplication> application = ApplicationIfNone();
    const TestDatabase database;
    const server::Server server{{.database = database.Location(), .durability = server::Durability::PowerLoss},
                                {.threads = server::SharedServerThreads()}};
};

// One of the game's calls, and how many in a hundred are of its kind. `n` counts the player's calls.
struct Step {
    int share;
    Reply (*send)(TestPlayer& player, int n);
};

const QString SAVE = QString("SingleHandsPlayed§1234#").repeated(160);

// Looking for gifts is most of what a game does. Three calls in ten write.
const Step MIX[] = {
    {40,
     [](TestPlayer& p, int) {
         return p.Client("GetUserData", {{"keys", QJsonArray{"GrabEvent_FreeCoins"}}});
     }},
    {10, [](TestPlayer& p, int) { return p.Serverless("CheckJackpot"); }},
    {12,
     [](TestPlayer& p, int n) {
         return p.Function("UpdatePlayerSession", {{"score", n}, {"coins", 9000}});
     }},
    {8,
     [](TestPlayer& p, int n) {
         return p.Client("UpdateUserData", {{"data", QJsonObject{{"data", SAVE + QString::number(n)}}}});
     }},
    {7,
     [](TestPlayer& p, int) {
         return p.Serverless("AddToJackpot", {{"amount", 5500}});
     }},
    {3, [](TestPlayer& p, int) { return p.Function("GetPlayerTournamentData"); }},
    {3, [](TestPlayer& p, int) { return p.Function("GetTournamentData"); }},
    {5, [](TestPlayer& p, int) { return p.Client("GetLeaderboard", TestPlayer::Board(1, 3)); }},
    {2, [](TestPlayer& p, int) { return p.Client("GetLeaderboard", TestPlayer::Board(1, 50)); }},
    {3, [](TestPlayer& p, int) { return p.Client("GetLeaderboardAroundPlayer", TestPlayer::Board(1, 1)); }},
    {3,
     [](TestPlayer& p, int) {
         return p.Client("GetUserData", {{"keys", QJsonArray()}});
     }},
    {2, [](TestPlayer& p, int) { return p.Client("GetTitleData"); }},
    {2, [](TestPlayer& p, int) { return p.Function("GetAdSegment"); }},
};

const Step& DrawStep(std::mt19937& random)
{
    int roll = std::uniform_int_distribution(0, 99)(random);
    return *std::ranges::find_if(MIX, [&](const Step& step) { return (roll -= step.share) < 0; });
}

// Each player keeps a connection and calls on a fixed beat. Latency counts from the beat, not from the send, so a
// server that falls behind cannot hide it by slowing its players down.
void ManyPlayers(benchmark::State& state, DatabaseKind kind)
{
    constexpr int PLAYERS = 500;
    constexpr int CALLS_EACH = 50;
    constexpr auto BEAT = 225'000us;

    server::AllowManyConnections();
    const Site site(kind);
    std::vector<TestPlayer> players;
    for (int i = 0; i < PLAYERS; ++i) {
        players.emplace_back(site.server.Url(), QString::number(i)).LogIn();
        players.back().Function("StartPlayerSession");
    }

    std::vector<double> latencies(PLAYERS * CALLS_EACH);
    std::atomic<int> failures = 0;
    for (auto _ : state) {
        const Time::time_point start = Time::now() + 500ms;
        std::vector<std::jthread> threads;
        for (int i = 0; i < PLAYERS; ++i) {
            threads.emplace_back([&, i] {
                std::mt19937 random(i);
                for (int n = 0; n < CALLS_EACH; ++n) {
                    const Time::time_point due = start + BEAT * n + BEAT * i / PLAYERS;
                    std::this_thread::sleep_until(due);
                    failures += DrawStep(random).send(players[i], n).status != 200;
                    latencies[i * CALLS_EACH + n] = Milliseconds(Time::now() - due).count();
                }
            });
        }
        threads.clear();
        state.SetIterationTime(std::chrono::duration<double>(Time::now() - start).count());
    }

    if (failures > 0)
        return state.SkipWithError("Some calls failed.");
    std::ranges::sort(latencies);
    state.SetItemsProcessed(std::ssize(latencies));
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
}

// The player is last, which is the longest walk down the board.
void PageAroundPlayer(benchmark::State& state, DatabaseKind kind)
{
    constexpr int ENTRANTS = 100'000;
    constexpr int ROWS = 50;

    const Site site(kind);
    server::Database db(site.database.Location());
    db.Write([&] {
        db.Run("WITH RECURSIVE n (i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
               "INSERT INTO players (id, created_at, country) SELECT 'P' || i, i, '' FROM n",
               ENTRANTS - 1);
        db.Run("INSERT INTO entries SELECT 1, id, 1, 1 + created_at * 7919 % 5000, -created_at, 0 FROM players");
        db.Run("INSERT INTO score_counts SELECT tournament_id, best_score, COUNT(*) FROM entries "
               "GROUP BY tournament_id, best_score");
    });
    // What a database that has been running for a while has done by itself.
    db.RunScript("VACUUM; ANALYZE");
    TestPlayer player(site.server.Url(), "last");
    player.LogIn();
    player.Function("StartPlayerSession");

    // Each of the server's threads has a connection of its own, whose first calls fill the database's caches. A server
    // that has been running for a while has long done that.
    for (int i = 0; i < 10 * server::SharedServerThreads(); ++i)
        player.Client("GetLeaderboardAroundPlayer", TestPlayer::Board(1, ROWS));

    std::vector<double> latencies;
    for (auto _ : state) {
        const Time::time_point sent = Time::now();
        const Reply reply = player.Client("GetLeaderboardAroundPlayer", TestPlayer::Board(1, ROWS));
        latencies.push_back(Milliseconds(Time::now() - sent).count());
        if (reply["leaderboard"][ROWS / 2]["position"] != ENTRANTS - 1)
            return state.SkipWithError("The player is not on the page.");
    }
    std::ranges::sort(latencies);
    state.counters["p50_ms"] = latencies[latencies.size() / 2];
    state.counters["p90_ms"] = latencies[latencies.size() * 9 / 10];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.counters["max_ms"] = latencies.back();
}

BENCHMARK_CAPTURE(ManyPlayers, sqlite, DatabaseKind::Sqlite)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(ManyPlayers, postgres, DatabaseKind::Postgres)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PageAroundPlayer, sqlite, DatabaseKind::Sqlite)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageAroundPlayer, postgres, DatabaseKind::Postgres)
    ->Iterations(200)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
