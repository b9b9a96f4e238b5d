/*
 * Tests the shared jackpot through the server's own calls: stakes and the passing of time raise
 * one pool, and a winning claim empties it back to a reset amount. The fixture's helpers read the
 * pool, list the winners and send either a claim, which is answered with the amount won, or a
 * fallback report, which brings an amount of its own. Both name a win by player and timestamp, so
 * a test can repeat one and check that the pool is not emptied again. Exact amounts can be
 * expected because a test moves the clock itself, through now.
 */
#include "ContractTest.h"

#include <latch>
#include <thread>

using namespace server;

namespace {

// The pool of a new database, and what a win leaves behind unless the title value
// AwsJackpotResetAmount says otherwise.
constexpr qint64 RESET = 500'000;

class Jackpot : public ContractTest {
protected:
    qint64 Pool() { return TestPlayer(server.Url(), "onlooker").Serverless("CheckJackpot")["body"].toInteger(); }

    QStringList Winners()
    {
        const Reply reply = ann.Serverless("GetLatestJackpotWinners", {{"numberOfWinners", "100"}});
        // Without the flag an empty text would split into one empty entry, and a list without
        // winners would count as one.
        return reply["body"].toString().split(';', Qt::SkipEmptyParts);
    }

    static QString Ticks(qint64 time) { return QString::number(time * 10'000 + 621'355'968'000'000'000); }

    static Reply Claim(TestPlayer& player, const QString& timestamp, const QString& name = "Ann")
    {
        return player.Post(TestPlayer::CLAIM_PATH, TestPlayer::Win(timestamp, name));
    }

    static void ReportFallback(TestPlayer& player, const QString& timestamp, const QString& amount)
    {
        QJsonObject win = TestPlayer::Win(timestamp);
        win["winamount"] = amount;
        EXPECT_EQ(player.Serverless("AddPlayerToLeaderboard", win).Error(), "");
    }

    TestPlayer ann = LoggedIn("ann");
    TestPlayer bob = LoggedIn("bob");
};
ON_BOTH_DATABASES(Jackpot);

TEST_P(Jackpot, StakesFeedOnePoolThatAlsoGrowsBetweenAnyTwoPolls)
{
    ann.Serverless("AddToJackpot", {{"amount", 1100}});
    bob.Serverless("AddToJackpot", {{"amount", 5.5e10}});
    for (const double amount : {0.0, -5.0, 1e12})
        EXPECT_EQ(ann.Serverless("AddToJackpot", {{"amount", amount}}).Error(), "InvalidParams");
    // 500'000 + 1'100 + 55'000'000'000 = 55'000'501'100: the three refused amounts have left
    // nothing behind, and the sum no longer fits in 32 bits.
    EXPECT_EQ(Pool(), RESET + 1100 + 55'000'000'000);

    // The game compares in single precision, and a stake too small for that must not hold the drip back.
    for (const char* pool : {"500000", "16777216", "4294967000", "1e15"}) {
        // From 16'777'216 on a float cannot hold every whole number; just below 4'294'967'296 its
        // steps are 256, and near 1e15 they are 67'108'864. The larger the pool, the more half a
        // minute has to add before the game sees a change.
        Admin(QString("pool ") + pool);
        for (int poll = 0; poll < 3; ++poll) {
            const auto before = float(Pool());
            now += 15 * SECOND;
            ann.Serverless("AddToJackpot", {{"amount", 1}});
            now += 15 * SECOND;
            EXPECT_GT(float(Pool()), before) << pool;
        }
    }
}

TEST_P(Jackpot, AClaimIsPaidOnceAndItsRepeatsGetTheSameAnswer)
{
    Admin("pool 12345678");
    Admin("title AwsJackpotResetAmount 400000");
    const Reply first = Claim(ann, "639400000000000001");
    EXPECT_THAT(first.Json(), Holds({{"winamount", 12345678}, {"newJackpot", 400000}}));
    bob.Serverless("AddToJackpot", {{"amount", 700}});

    // The pool stands at 400'700 by now, yet the repeat must still carry the first answer's
    // 12'345'678 and 400'000, byte for byte.
    EXPECT_EQ(Claim(ann, "639400000000000001").body, first.body);
    ReportFallback(ann, "639400000000000001", "12345678");
    EXPECT_EQ(Pool(), 400700);
    EXPECT_EQ(Winners().size(), 1);

    // As doubles these two timestamps would be one.
    EXPECT_EQ(Claim(ann, "639400000000000002")["winamount"], 400700);
    // The timestamp is that of ann's second win but the player is another, so this is a win of its
    // own and gets the 400'000 that hers left.
    EXPECT_EQ(Claim(bob, "639400000000000002")["winamount"], 400000);
    EXPECT_EQ(ann.Result("JackpotWinnerCheck").value("jackpotsWon"), 2);
}

TEST_P(Jackpot, ARefusedClaimWinsNothingAndOnlyAnExpiredLoginIsAnError)
{
    Admin("pool 900000");
    QJsonObject forAnother = TestPlayer::Win("1");
    forAnother["playfabId"] = bob.id;
    Admin("ban " + bob.id);
    // The refusals are a claim in another player's name, one by a banned player and one whose
    // timestamp is no number. They are answered like a claim that won nothing, with the untouched
    // pool as newJackpot.
    for (const Reply& reply : {ann.Post(TestPlayer::CLAIM_PATH, forAnother), Claim(bob, "1"), Claim(ann, "soon")}) {
        EXPECT_EQ(reply.status, 200);
        EXPECT_THAT(reply.Json(), Holds({{"winamount", 0}, {"newJackpot", 900000}}));
    }
    Admin("log-out " + ann.id);
    EXPECT_EQ(Claim(ann, "1").status, 401);
    EXPECT_EQ(Winners().size(), 0);
}

TEST_P(Jackpot, AFallbackWinResetsThePoolUnlessSomeoneHasWonSince)
{
    ann.utcOffsetSeconds = 9 * 3600;
    ann.LogIn();
    // Timestamps are in the player's local time. Unless the server takes the nine hours off, the
    // overtaken win below would seem to lie after bob's.
    const auto annsTime = [&] { return Ticks(now + 9 * HOUR); };
    const auto latestAmount = [&] { return Winners().value(0).section(',', 1, 1); };

    Claim(bob, "1");
    now += SECOND;
    Admin("pool 2000000");
    // This is an hour ahead of ann's own clock. The report neither resets the pool nor adds a
    // winner, as the count of two below shows.
    ReportFallback(ann, Ticks(now + 10 * HOUR), "0");
    EXPECT_EQ(Pool(), 2000000);
    const QString unanswered = annsTime();
    ReportFallback(ann, unanswered, "2000000");
    EXPECT_EQ(Pool(), RESET);
    ann.Serverless("AddToJackpot", {{"amount", 100}});
    ReportFallback(ann, unanswered, "2000000");
    // The claim arrives after its own fallback was counted: it is answered with the amount of that
    // win and leaves the 100 staked since in the pool.
    EXPECT_EQ(Claim(ann, unanswered)["winamount"], 2000000);
    EXPECT_EQ(Pool(), RESET + 100);
    EXPECT_EQ(Winners().size(), 2);

    now += HOUR;
    const QString overtaken = annsTime();
    now += HOUR;
    Admin("pool 800000");
    Claim(bob, "2");
    now += HOUR;
    Admin("pool 3000000");
    // bob won an hour after the moment that this report names, so the pool ann played for is long
    // gone. Whatever amount she reports, the 3'000'000 gathered since must stay.
    ReportFallback(ann, overtaken, "9.9E+12");
    EXPECT_EQ(Pool(), 3000000);
    EXPECT_EQ(latestAmount(), "800000");
}

TEST_P(Jackpot, TheWinnersTextIsAsciiNewestFirstAndCannotBeForged)
{
    // A name that would turn the lines after it around, or break them, loses what does so: the win counts all the same.
    Claim(ann, "1", "\u2028Zo\u202Eë,1;\x1bX");
    now += SECOND;
    Claim(bob, "1", "Bob");
    bob.Serverless("ChangeWinnerName", {{"playfabid", bob.id}, {"newName", "😀;"}});
    bob.Serverless("ChangeAvatar", {{"playfabid", bob.id}, {"newAvatar", "4,5"}});

    // Commas and semicolons separate fields and lines, so inside a name or avatar each becomes a
    // space. bob's line also shows that a name and avatar set after the win replace those it was
    // made with.
    const QStringList expected{bob.id + ",500000,2027-03-07T12:00:01+00:00,😀 ,Deuces Wild,4 5",
                               ann.id + ",500000,2027-03-07T12:00:00+00:00,Zoë 1 X,Deuces Wild,3"};
    EXPECT_EQ(Winners(), expected);
    const QByteArray raw = ann.Serverless("GetLatestJackpotWinners", {{"numberOfWinners", "1"}}).body;
    EXPECT_TRUE(raw.contains("\\ud83d\\ude00"));
    EXPECT_FALSE(raw.contains(ann.id.toLatin1()));

    // Together with the two wins above this makes 102. The 99 separators mean that a request for
    // 500 gets 100 lines.
    for (int win = 2; win <= 101; ++win)
        Claim(ann, QString::number(win));
    EXPECT_EQ(ann.Serverless("GetLatestJackpotWinners", {{"numberOfWinners", "500"}})["body"].toString().count(';'),
              99);
}

TEST_P(Jackpot, FiftyClaimsAtOnceThroughTwoServersEmptyThePoolOnce)
{
    constexpr int CLAIMS = 50;
    constexpr int TRIES = 3;
    const Server second(options, {.threads = 4});
    Admin("pool 12345678");

    std::array<std::array<QByteArray, TRIES>, CLAIMS> replies;
    // Holds all 150 threads back until the last has its player ready, so that the claims overlap.
    // It is declared outside the block that joins the threads and so outlives them.
    std::latch ready(CLAIMS * TRIES);
    {
        std::vector<std::jthread> threads;
        for (int claim = 0; claim < CLAIMS; ++claim) {
            const QString ticket = LoggedIn(QString::number(claim)).ticket;
            for (int attempt = 0; attempt < TRIES; ++attempt) {
                threads.emplace_back([&, ticket, claim, attempt] {
                    // Neighbouring tries of one claim go to different servers, so recognising a
                    // repeat cannot rest on what one server has in memory.
                    TestPlayer player((claim + attempt) % 2 ? server.Url() : second.Url(), {});
                    player.ticket = ticket;
                    ready.arrive_and_wait();
                    replies[claim][attempt] = Claim(player, "639400000000000001").body;
                });
            }
        }
    }

    QMap<qint64, int> claimsByAmount;
    for (const auto& tries : replies) {
        EXPECT_THAT(tries, testing::Each(tries[0]));
        ++claimsByAmount[Reply{200, tries[0]}["winamount"].toInteger()];
    }
    // Whichever claim comes first gets the full pool; each of the other 49 gets the 500'000 that
    // the win before it left.
    EXPECT_EQ(claimsByAmount, (QMap<qint64, int>{{12345678, 1}, {RESET, CLAIMS - 1}}));
    EXPECT_EQ(Winners().size(), CLAIMS);
}

} // namespace
