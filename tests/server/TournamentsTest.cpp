/*
 * Tests tournaments as players meet them, on a clock that the tests move by hand. A player starts
 * a round, uploads score and coins, and reads a record that changes with uploads, with the end of
 * the round and with settlement, which fixes ranks and adds prizes that wait there until claimed.
 * Entrant takes a new player through login, start and a first upload, and Rows turns a board into
 * text that can be compared. Some tests run on the built-in schedule, where tournament 1 is open
 * from the start, others on the short tournament that OpenSeventh makes.
 */
#include "ContractTest.h"

using namespace server;

namespace {

class Tournaments : public ContractTest {
protected:
    // Tournament 7 lasts an hour, and the next starts an hour after it.
    void OpenSeventh()
    {
        // A round of 4.9 minutes lasts 294 seconds. The prizes are pairs of last rank and amount:
        // rank 1 gets 50'000 and ranks 2 and 3 get 20'000 each, which makes a prize pool of
        // 90'000.
        Admin("start-tournament id=7 mode=jacks_or_better minutes=60 break=60 costs=0,500,1000 coins=150000 round=4.9 "
              "prizes=1,50000,3,20000");
    }

    static QJsonObject Record(TestPlayer& player) { return player.Result("GetPlayerTournamentData"); }
    static QJsonObject Start(TestPlayer& player) { return player.Result("StartPlayerSession"); }

    static void Upload(TestPlayer& player, double score, double coins)
    {
        // An upload that the server ignores is no error either, so a test has to read the record
        // to learn whether it counted.
        EXPECT_EQ(player.Function("UpdatePlayerSession", {{"score", score}, {"coins", coins}}).Error(), "");
    }

    TestPlayer Entrant(const QString& name, int score)
    {
        // Equal scores rank by who was there first, so each entrant needs a moment of their own.
        now += SECOND;
        TestPlayer player = LoggedIn(name);
        player.Client("UpdateUserTitleDisplayName", {{"displayName", name}});
        Start(player);
        Upload(player, score, 0);
        return player;
    }

    // As "position name score, …".
    static QString Rows(TestPlayer& player, const QString& call, const QJsonObject& board)
    {
        // Positions count from 0, unlike finalRank, which counts from 1 and is 0 before
        // settlement. A board without rows gives an empty text.
        QStringList rows;
        for (const QJsonValue row : player.Client(call, board)["leaderboard"].toArray())
            rows << QString("%1 %2 %3")
                        .arg(row["position"].toInt())
                        .arg(row["displayName"].toString())
                        .arg(row["statValue"].toInt());
        return rows.join(", ");
    }

    static qint64 At(const char* time) { return QDateTime::fromString(time, Qt::ISODate).toMSecsSinceEpoch(); }

    TestPlayer ann = LoggedIn("ann");
};
ON_BOTH_DATABASES(Tournaments);

TEST_P(Tournaments, OneRunsFromTheStartAndTwoFollowEachWeekThroughEveryMode)
{
    QJsonObject tournament = ann.Result("GetTournamentData");
    EXPECT_THAT(tournament, Holds({{"id", 1}, {"isActive", true}, {"endDate", At("2027-03-11T11:00:00Z")}}));
    EXPECT_EQ(tournament.value("entryCosts")[0], 0);

    QSet<QString> modes;
    for (int id = 2; id <= 9; ++id) {
        const QJsonObject previous = tournament;
        // The end is exclusive: at endDate itself the tournament takes no more rounds, though it
        // is still the one reported until the next begins.
        now = previous["endDate"].toInteger();
        ann.LogIn();
        EXPECT_THAT(ann.Result("GetTournamentData"), Holds({{"id", id - 1}, {"isActive", false}}));
        EXPECT_EQ(ann.Function("StartPlayerSession").Error(), "TournamentNotActive");

        now = previous["nextTournamentStartDate"].toInteger();
        tournament = ann.Result("GetTournamentData");
        EXPECT_THAT(tournament,
                    Holds({{"id", id}, {"isActive", true}, {"gameModeName", previous["nextGameModeName"]}}));
        modes << tournament["gameModeName"].toString();
    }
    // Ids 2 to 9 are eight tournaments, so eight names mean that no mode came twice.
    EXPECT_EQ(modes.size(), 8);
    // Eight starts at two a week lead from Thursday 11 March, when the first ended, to Monday 5
    // April.
    EXPECT_EQ(now, At("2027-04-05T12:00:00Z"));

    // The ones that nobody was there for are skipped.
    now = At("2027-06-02T08:00:00Z");
    ann.LogIn();
    // Eight weeks have passed, yet the id only goes on from 9 to 10. The start is still the
    // scheduled one, Monday at 12:00, and 71 hours lead to Thursday at 11:00.
    EXPECT_THAT(ann.Result("GetTournamentData"),
                Holds({{"id", 10}, {"startDate", At("2027-05-31T12:00:00Z")}, {"duration", 71 * 3600}}));

    Admin("set tournaments off");
    EXPECT_THAT(ann.Result("GetTournamentData"), Holds({{"isActive", false}, {"tournamentsDeactivated", true}}));
}

TEST_P(Tournaments, ARepeatedStartIsTheSameRoundAndAnyOtherIsANewOne)
{
    OpenSeventh();
    EXPECT_THAT(ann.Result("GetTournamentData"),
                Holds({{"id", 7}, {"gameModeName", "JACKS OR BETTER"}, {"sessionLength", 4.9}, {"prizePool", 90000}}));
    const QJsonObject first = Start(ann);
    EXPECT_THAT(first, Holds({{"sessionActive", true},
                              {"score", 0},
                              {"coins", 150000},
                              {"finishedSessions", 1},
                              {"tournamentID", 7},
                              {"endDate", START + 294 * SECOND}}));
    // The last repeat comes 177 seconds after the first start and still counts as one, so the
    // minute allowed runs from the latest repeat. Equal replies also show that a repeat uses up no
    // round and does not move endDate.
    for (int lostReply = 0; lostReply < 3; ++lostReply) {
        now += 59 * SECOND;
        EXPECT_EQ(Start(ann), first);
    }
    // The first round is only 237 of its 294 seconds old, so it is the full minute without a
    // repeat that makes this start a new round.
    now += MINUTE;
    EXPECT_THAT(Start(ann), Holds({{"finishedSessions", 2}}));
    Upload(ann, 10, 150500);
    // An upload has come in for the current round, so this start cannot be a repeat, even without
    // a pause.
    EXPECT_THAT(Start(ann), Holds({{"finishedSessions", 3}, {"score", 0}, {"bestScore", 10}}));
}

TEST_P(Tournaments, OnlyAnUploadThatBringsNewsChangesTheRecord)
{
    OpenSeventh();
    // No round has been started yet, so the 999 must leave no trace.
    Upload(ann, 999, 500);
    EXPECT_THAT(Start(ann), Holds({{"bestScore", 0}, {"dataVersion", 0}}));

    // Two of these five count, 150'500 coins and then 150'000, which makes dataVersion 2. At an
    // equal score, more coins than the record holds mark an older upload, and a lower score is
    // dropped although its coins are fewer.
    Upload(ann, 10, 150500);
    Upload(ann, 10, 150500);
    Upload(ann, 10, 150000);
    Upload(ann, 10, 150500); // overtaken on the way
    Upload(ann, 0, 149500);
    EXPECT_THAT(Record(ann), Holds({{"score", 10}, {"coins", 150000}, {"dataVersion", 2}, {"sessionActive", true}}));
    EXPECT_EQ(ann.Function("UpdatePlayerSession", {{"score", -1}, {"coins", 0}}).Error(), "InvalidParams");

    Upload(ann, 80, 400);
    EXPECT_THAT(Record(ann), Holds({{"sessionActive", false}, {"bestScore", 80}}));

    // The final upload's retry must not end the round that was just paid for.
    Start(ann);
    Upload(ann, 80, 400);
    EXPECT_THAT(Record(ann), Holds({{"sessionActive", true}, {"score", 0}, {"coins", 150000}}));
    Upload(ann, 5, 150000);
    // The clock has stood still since the start, so this is exactly the round's end. The round
    // closes without a final upload and keeps the 5.
    now += 294 * SECOND;
    EXPECT_THAT(Record(ann), Holds({{"sessionActive", false}, {"score", 5}, {"bestScore", 80}}));
}

TEST_P(Tournaments, SettlementWaitsForTheLastRoundAndHappensOnce)
{
    OpenSeventh();
    TestPlayer early = Entrant("Early", 50);
    TestPlayer late = Entrant("Late", 50);
    TestPlayer last = Entrant("Last", 5);
    const int versionBefore = Record(last)["dataVersion"].toInt();
    ann.Client("UpdateUserTitleDisplayName", {{"displayName", "Ann,;Lee"}});

    // ann starts one second before the tournament ends, so her round of 294 seconds runs well past
    // it.
    now = START + HOUR - SECOND;
    now = Start(ann)["endDate"].toInteger() + 30 * SECOND;
    // Half a minute after ann's round nothing is settled yet, and her delayed upload is still
    // accepted.
    EXPECT_THAT(Record(early), Holds({{"finalRank", 0}, {"prize", 0}}));
    Upload(ann, 70, 1000);
    now += 30 * SECOND;
    // A full minute after that round it is too late: 900 would have won, but Late keeps the 50.
    Upload(late, 900, 1000);

    EXPECT_THAT(Record(ann), Holds({{"finalRank", 1}, {"prize", 50000}, {"finalScore", 70}}));
    EXPECT_THAT(Record(early), Holds({{"finalRank", 2}, {"prize", 20000}}));
    EXPECT_THAT(Record(late), Holds({{"finalRank", 3}, {"prize", 20000}, {"bestScore", 50}}));
    // Settlement raises the version by 100'000, and clearing the record raises it by as much
    // again. Settling twice would show here as a larger step.
    EXPECT_THAT(
        Record(last),
        Holds({{"finalRank", 4}, {"prize", 0}, {"finishedSessions", 1}, {"dataVersion", versionBefore + 100000}}));

    // The break is over. Last has not started a round since, so the record still names tournament
    // 7 but no longer holds its results.
    now = START + 2 * HOUR;
    EXPECT_THAT(
        Record(last),
        Holds(
            {{"tournamentID", 7}, {"finishedSessions", 0}, {"bestScore", 0}, {"dataVersion", versionBefore + 200000}}));
    // The time is the tournament's end, START + HOUR, and not the later moment of settlement. The
    // comma and the semicolon in the name have each become a space.
    EXPECT_EQ(ann.Serverless("GetAllTimeTournamentWinners", {{"numberOfWinners", "100"}})["body"],
              ann.id + ",70,2027-03-07T13:00:00+00:00,Ann  Lee,JACKS OR BETTER,");
}

TEST_P(Tournaments, UnclaimedPrizesAddUpAndArePaidToOneLogin)
{
    OpenSeventh();
    TestPlayer phone = Entrant("Bea", 10);
    TestPlayer tablet = LoggedIn("Bea");
    EXPECT_EQ(phone.Function("ClaimPrize").Error(), "NothingToClaim");

    // Starting a tournament ends the one that is running, and Bea wins that as its sole entrant.
    Admin("start-tournament");
    EXPECT_THAT(Start(phone),
                Holds({{"tournamentID", 8}, {"finishedSessions", 1}, {"prize", 50000}, {"finalRank", 1}}));
    Entrant("Cid", 99);
    Admin("start-tournament");
    // Bea started a round in tournament 8 but uploaded no score, so Cid's 99 puts her second:
    // 50'000 + 20'000 = 70'000.
    EXPECT_THAT(Start(phone), Holds({{"prize", 70000}, {"finalRank", 2}}));

    EXPECT_EQ(phone.Function("ClaimPrize").Error(), "");
    EXPECT_EQ(phone.Function("ClaimPrize").Error(), "");
    EXPECT_EQ(tablet.Function("ClaimPrize").Error(), "NothingToClaim");
    // The claim empties the prize but leaves the round that is being played alone.
    EXPECT_THAT(Record(tablet), Holds({{"prize", 0}, {"finishedSessions", 1}, {"sessionActive", true}}));

    // A late repeat must not swallow a prize that the game has not seen, and so would not pay.
    Admin("end-tournament");
    EXPECT_EQ(phone.Function("ClaimPrize").Error(), "");
    const QJsonObject unclaimed = Record(phone);
    EXPECT_THAT(unclaimed, Holds({{"prize", 50000}}));

    // Once the tablet has that one, the phone's claim is no repeat any more.
    EXPECT_EQ(tablet.Function("ClaimPrize").Error(), "");
    EXPECT_EQ(phone.Function("ClaimPrize").Error(), "NothingToClaim");
    EXPECT_THAT(Record(phone), Holds({{"prize", 0}, {"finishedSessions", 0}}));
    // The record was emptied, but its version must still go up.
    EXPECT_GT(Record(phone)["dataVersion"].toInt(), unclaimed["dataVersion"].toInt());
}

TEST_P(Tournaments, AClaimWithAKeyCanBeRepeatedFromALaterLoginAndTakesNothingMore)
{
    const QJsonObject first{{"claimKey", "0123456789abcdef"}};
    const QJsonObject second{{"claimKey", "fedcba9876543210"}};
    OpenSeventh();
    TestPlayer killed = Entrant("Bea", 10);
    Admin("start-tournament");
    Start(killed);
    EXPECT_EQ(killed.Result("ClaimPrize", first)["prize"], 50000);

    TestPlayer restarted = LoggedIn("Bea");
    // The refusal does not use the key up: it works below, once there is a prize to take.
    EXPECT_EQ(restarted.Function("ClaimPrize", second).Error(), "NothingToClaim");
    EXPECT_EQ(restarted.Function("ClaimPrize").Error(), "NothingToClaim");

    Entrant("Cid", 99);
    Admin("end-tournament");
    EXPECT_THAT(Record(restarted), Holds({{"prize", 20000}}));
    // The first key gets its old answer again and leaves the waiting 20'000 alone, which the
    // second key then takes.
    EXPECT_EQ(restarted.Result("ClaimPrize", first)["prize"], 50000);
    EXPECT_EQ(restarted.Result("ClaimPrize", second)["prize"], 20000);
}

TEST_P(Tournaments, BoardsShowEveryEntrantAndAlwaysTheCaller)
{
    const auto around = [](TestPlayer& player, int rows) {
        return Rows(player, "GetLeaderboardAroundPlayer", TestPlayer::Board(1, rows));
    };
    ann.Client("UpdateUserTitleDisplayName", {{"displayName", "Ann"}});
    // ann has not entered but is shown all the same. On an empty board she stands at 1, not 0;
    // behind four entrants she stands at 4.
    EXPECT_EQ(around(ann, 1), "1 Ann 0");

    TestPlayer bea = Entrant("Bea", 30);
    TestPlayer cid = Entrant("Cid", 90);
    TestPlayer dag = Entrant("Dag", 30);
    Entrant("Eva", 10);
    EXPECT_EQ(Rows(ann, "GetLeaderboard", TestPlayer::Board(1, 3)), "0 Cid 90, 1 Bea 30, 2 Dag 30");
    EXPECT_EQ(Rows(ann, "GetLeaderboard", TestPlayer::Board(1, 50, 3)), "3 Eva 10");
    EXPECT_EQ(Rows(ann, "GetLeaderboard", TestPlayer::Board(2, 50)), "");
    EXPECT_EQ(around(cid, 1), "0 Cid 90");
    EXPECT_EQ(around(dag, 1), "2 Dag 30");
    // The caller sits in the middle where there are rows on both sides. ann comes last, so her
    // window reaches upwards instead.
    EXPECT_EQ(around(dag, 3), "1 Bea 30, 2 Dag 30, 3 Eva 10");
    EXPECT_EQ(around(ann, 2), "3 Eva 10, 4 Ann 0");

    ann.Client("LinkFacebookAccount", TestPlayer::SocialToken("a"));
    bea.Client("LinkFacebookAccount", TestPlayer::SocialToken("b"));
    cid.Client("LinkFacebookAccount", TestPlayer::SocialToken("c"));
    dag.Client("LinkFacebookAccount", TestPlayer::SocialToken("d", {"a", "c", "no player"}));
    // Positions count among the caller and friends, so Dag is at 1 here but at 2 on the full
    // board. ann is a friend without an entry and gets no row, and the name that matches no player
    // is left out of the list below.
    EXPECT_EQ(Rows(dag, "GetFriendLeaderboard", TestPlayer::Board(1, 50)), "0 Cid 90, 1 Dag 30");
    const QJsonArray friends = dag.Client("GetFriendsList")["friends"].toArray();
    ASSERT_EQ(friends.size(), 2);
    EXPECT_THAT(friends[0].toObject(), Holds({{"playFabId", ann.id}, {"fullName", "Name of a"}}));
}

// The board counts the players ahead by score, which every change of an entry must keep in step.
TEST_P(Tournaments, PlacesFollowNewScoresAndBansAndOutliveAnUpgradeOfTheDatabase)
{
    const auto place = [](TestPlayer& player) {
        return Rows(player, "GetLeaderboardAroundPlayer", TestPlayer::Board(1, 1));
    };
    ann.Client("UpdateUserTitleDisplayName", {{"displayName", "Ann"}});
    TestPlayer bea = Entrant("Bea", 30);
    TestPlayer cid = Entrant("Cid", 90);
    TestPlayer dag = Entrant("Dag", 30);
    EXPECT_EQ(place(dag), "2 Dag 30");

    Upload(bea, 95, 0);
    Start(bea);
    // The best score stands, so the weaker round must not move Bea's entry from 95 to 40 in the
    // counts.
    Upload(bea, 40, 0);
    EXPECT_EQ(place(bea), "0 Bea 95");
    EXPECT_EQ(place(dag), "2 Dag 30");
    EXPECT_EQ(place(ann), "3 Ann 0");
    Admin("ban " + cid.id);
    EXPECT_EQ(place(dag), "1 Dag 30");

    // Takes the database back to version 1, without the counts, so that the next server to start
    // has to build them from the entries.
    Database(database.Location()).RunScript("DROP TABLE score_counts; UPDATE schema_version SET version = 1");
    const Server upgraded(options, {});
    EXPECT_EQ(place(dag), "1 Dag 30");
    // Bea and Dag are ahead of ann. The banned Cid must not come back into the rebuilt counts, or
    // this would be 3.
    EXPECT_EQ(place(ann), "2 Ann 0");
    Upload(dag, 99, 0);
    EXPECT_EQ(place(bea), "1 Bea 95");
}

} // namespace
