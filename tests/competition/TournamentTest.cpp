/*
 * Plays the backend's side of tournaments through a fake server and checks what the static
 * `TournamentHandler` makes of the replies, along with the friend rows and the prize tooltip. A
 * test sets the answers first, then triggers a load, a claim or an upload, and lets time run so
 * that replies and retries come in. Leaving an answer out is how a test gets a request that stays
 * open, to be overtaken by something else. `TOURNAMENT` and `ROUND` are the common starting point,
 * and most cases differ from them by a few changed keys.
 */
#include "backend/FakeServer.h"
#include "backend/functions/Json.h"
#include "competition/tournament/TournamentEntry.h"
#include "competition/tournament/TournamentHandler.h"
#include "competition/tournament/TournamentPopup.h"
#include "competition/tournament/TournamentTooltips.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// Takes the record by value, so the shared constants stay as they are; a key in `changes` replaces
// the old value or is added.
QJsonObject With(QJsonObject record, const QJsonObject& changes)
{
    for (const QString& key : changes.keys())
        record[key] = changes[key];
    return record;
}

// Entry costs are indexed by the number of finished rounds. The prize string holds pairs of a
// bracket's last rank and its prize: "1,100,5,50" pays 100 for rank 1 and 50 for ranks 2 to 5.
const QJsonObject TOURNAMENT{{"id", 7},
                             {"isActive", true},
                             {"gameModeName", "JACKS OR BETTER"},
                             {"entryCosts", QJsonArray{0, 500, 1000}},
                             {"prizePoolDataString", "1,100,5,50"}};
// Has neither a prize nor an end date; the tests that need one add it.
const QJsonObject ROUND{{"tournamentID", 7}, {"sessionActive", true}, {"finishedSessions", 2}, {"dataVersion", 5},
                        {"score", 40},       {"bestScore", 90},       {"coins", 2000}};

class Tournaments : public testing::Test {
protected:
    void SetUp() override
    {
        Prefs::SetString(PlayerPrefKeys::PlayFabID, "ME");
        KXNetwork::InternetReachable = true;
    }

    // Both answers must be in place before the reload asks for them. The callback counts how often
    // a reload ends, whether or not its replies could be used.
    void Reload(const QJsonValue& tournament, const QJsonValue& player)
    {
        server->AnswerFunction("GetTournamentData", tournament);
        server->AnswerFunction("GetPlayerTournamentData", player);
        TournamentHandler::ReloadTournamentData({NO_OWNER, [this] { ++reloadsDone; }});
        RunSeconds(0.2);
    }
    void Claim()
    {
        // Adds the prize as the record holds it when the callback runs, so `paid` stays 0 if the
        // handler clears the prize before it reports the claim.
        TournamentHandler::ClaimPrize({NO_OWNER, [this] { paid += record.prize; }}, {});
    }
    // Lists the scores in the order they were sent, repeated attempts included.
    QList<int> UploadedScores() const
    {
        QList<int> scores;
        for (const FakeServer::Request& request : std::as_const(server->requests)) {
            if (request.name == "UpdatePlayerSession")
                scores << request.body["score"].toInt();
        }
        return scores;
    }

    std::shared_ptr<FakeServer> server = FakeServer::Install();
    // A reference to the handler's own record, so it shows each change without being fetched
    // again.
    const TournamentPlayerData& record = TournamentHandler::tournamentPlayerData;
    int reloadsDone = 0;
    double paid = 0;
};

TEST_F(Tournaments, FeesAndPrizesFollowTheirTables)
{
    Reload(TOURNAMENT, ROUND);
    // Past the end of the table the last fee stays: 9 finished rounds cost 1000, as 2 do.
    for (const auto& [rounds, fee] : {std::pair{0, 0}, {1, 500}, {2, 1000}, {9, 1000}}) {
        TournamentHandler::tournamentPlayerData.finishedSessions = rounds;
        EXPECT_EQ(TournamentHandler::GetCurrentFee(), fee) << rounds;
    }
    // The free first round does not count as the smallest fee.
    EXPECT_EQ(TournamentHandler::GetSmallestFee(), 500);
    // Rank 6 lies beyond the last bracket, which ends at 5, and wins nothing.
    for (const auto& [rank, prize] : {std::pair{1, 100}, {2, 50}, {5, 50}, {6, 0}})
        EXPECT_EQ(TournamentHandler::GetPrizeForRank(rank), prize) << rank;
}

TEST_F(Tournaments, UnreadableRepliesKeepTheRecordsAndEndTheReload)
{
    Reload("nonsense", ROUND);
    EXPECT_FALSE(TournamentHandler::dataLoaded);
    Reload(TOURNAMENT, "nonsense");
    EXPECT_TRUE(TournamentHandler::dataLoaded);

    // The id of 8 would show in the handler if one of these broken tournaments were taken over
    // even in part.
    const QJsonObject next = With(TOURNAMENT, {{"id", 8}});
    Reload(With(next, {{"entryCosts", QJsonArray()}}), ROUND);
    // Among these are a rank without a prize, a prize that is no number, and a rank that does not
    // rise above the one before.
    for (const char* prizes : {"", "1,100,5", "1,many", "1,100,1,50"})
        Reload(With(next, {{"prizePoolDataString", prizes}}), ROUND);
    EXPECT_EQ(TournamentHandler::tournamentData.id, 7);
    EXPECT_EQ(record.score, 40);
    // Two reloads above, one without entry costs and four with bad prizes make seven, so a bad
    // reply still ends its reload.
    EXPECT_EQ(reloadsDone, 7);
}

TEST_F(Tournaments, OverlappingReloadsEachEndOnce)
{
    // Starts with no answers set, so it is still open when the second reload begins. It counts 10
    // and the other 1, so that the sum of 11 shows each ended exactly once; a repeated end would
    // give 12 or 21.
    TournamentHandler::ReloadTournamentData({NO_OWNER, [this] { reloadsDone += 10; }});
    RunSeconds(0.2);
    Reload(TOURNAMENT, ROUND);
    RunSeconds(20);
    EXPECT_EQ(reloadsDone, 11);
}

TEST_F(Tournaments, OnlyARecordWithNewsReplacesTheLocalOne)
{
    Reload(TOURNAMENT, ROUND);
    // Version 4 is older than the local 5, so its score of 1 must not get in.
    Reload(TOURNAMENT, With(ROUND, {{"score", 1}, {"dataVersion", 4}}));
    EXPECT_EQ(record.score, 40);

    QJsonObject received = ROUND;
    // Changes pile up in `received`, so each pass brings one new thing: version 5 to 6, then
    // finished rounds 2 to 6, then a prize of 6. The key's length serves as a score that differs
    // each time: 11, 16 and 5.
    for (const QString key : {"dataVersion", "finishedSessions", "prize"}) {
        received = With(received, {{key, 6}, {"score", key.size()}});
        Reload(TOURNAMENT, received);
        EXPECT_EQ(record.score, key.size());
    }
}

TEST_F(Tournaments, TheNextTournamentEndsTheRoundAndKeepsThePrizeAndAKnownGame)
{
    Reload(TOURNAMENT, With(ROUND, {{"prize", 500}}));
    // The player's reply still belongs to tournament 7 while the tournament is now 8, so its
    // active round, score and coins must not carry over.
    Reload(With(TOURNAMENT, {{"id", 8}, {"gameModeName", "SNAP"}}), ROUND);
    EXPECT_FALSE(record.sessionActive);
    EXPECT_EQ(record.score + record.coins, 0);
    EXPECT_EQ(record.prize, 500);
    // "SNAP" is not a known game: the stored id keeps the last known one, while the getter gives
    // none for the current tournament.
    EXPECT_EQ(TournamentHandler::gameModeID, "PTJacksOrBetter");
    EXPECT_EQ(TournamentHandler::GetGameModeID(), "");
    EXPECT_EQ(TournamentHandler::tournamentData.ShareOfTimeLeft(), 0);
}

TEST_F(Tournaments, AnotherAccountDoesNotInheritTheRecord)
{
    Reload(TOURNAMENT, With(ROUND, {{"prize", 500}}));
    Prefs::SetString(PlayerPrefKeys::PlayFabID, "OTHER");
    // An empty record is a valid reply for an account that has not played, so the load succeeds
    // and the other account's prize is gone.
    Reload(TOURNAMENT, QJsonObject());
    EXPECT_TRUE(TournamentHandler::dataLoaded);
    EXPECT_EQ(record.prize, 0);
    EXPECT_FALSE(record.HasPlayed());
}

TEST_F(Tournaments, ANewRoundWaitsForTheLastRoundsScore)
{
    Reload(TOURNAMENT, ROUND);
    // No answer is set for this upload, so the score of 70 stays unconfirmed and is sent again and
    // again.
    TournamentHandler::UpdatePlayerSession(70, 0);
    bool refused = false;
    server->AnswerFunction("StartPlayerSession", With(ROUND, {{"score", 0}, {"finishedSessions", 3}}));
    // Starting now would replace the record, and with it the score that is not uploaded yet; the
    // start is refused although the server has an answer for it.
    TournamentHandler::StartPlayerSession(0, false, {}, {NO_OWNER, [&] { refused = true; }});
    RunSeconds(8);
    EXPECT_TRUE(refused);
    EXPECT_EQ(record.score, 70);

    server->AnswerFunction("UpdatePlayerSession", "");
    RunSeconds(6);
    // All seven attempts carry 70, so the refused start did not disturb the score being sent.
    EXPECT_THAT(UploadedScores(), ElementsAre(70, 70, 70, 70, 70, 70, 70));
    TournamentHandler::StartPlayerSession(0, false, {}, {});
    RunSeconds(0.2);
    EXPECT_EQ(record.finishedSessions, 3);
}

TEST_F(Tournaments, ALoadFromBeforeTheClaimDoesNotBringThePrizeBack)
{
    const QJsonObject winner = With(ROUND, {{"prize", 500}});
    Reload(TOURNAMENT, winner);
    // Its first attempt fails, so that it is answered after the claim.
    TournamentHandler::LoadPlayerTournamentData({}, {});
    server->AnswerFunction("GetPlayerTournamentData", winner);
    server->AnswerFunction("ClaimPrize", "");
    Claim();
    // The second claim comes while the first is under way and must not pay again: `paid` ends at
    // 500, not 1000.
    Claim();
    RunSeconds(20);
    EXPECT_EQ(paid, 500);
    EXPECT_EQ(record.prize, 0);
}

TEST_F(Tournaments, AnUnansweredClaimIsStillPaidWhenLoadsNoLongerCarryThePrize)
{
    Reload(TOURNAMENT, With(ROUND, {{"prize", 500}}));
    Claim();
    // The server no longer lists the prize, and the version is far newer. The unanswered claim
    // must keep the local prize alive, or the claim below would have nothing to pay.
    Reload(TOURNAMENT, With(ROUND, {{"dataVersion", 100}}));
    RunSeconds(20);
    Reload(TOURNAMENT, With(ROUND, {{"dataVersion", 200}}));
    server->AnswerFunction("ClaimPrize", "");
    Claim();
    RunSeconds(1);
    EXPECT_EQ(paid, 500);
}

TEST_F(Tournaments, TheRoundAndTheTournamentEndOnThisDeviceOnceTheirTimeIsUp)
{
    const double past = KXTime::UtcNow().ToUnixMilliseconds() - 1000;
    // An hour after `past`, which is a second ago, so the end lies almost an hour ahead.
    const double future = past + 3'600'000;
    Reload(With(TOURNAMENT, {{"endDate", future}}), With(ROUND, {{"endDate", future}}));
    TournamentHandler::CheckTimers();
    EXPECT_TRUE(record.sessionActive);
    EXPECT_TRUE(TournamentHandler::tournamentData.isActive);

    TournamentHandler::tournamentPlayerData.endDate = TournamentHandler::tournamentData.endDate = past;
    // While this flag is set, times that are up do not end the round.
    TournamentHandler::activateLocalTournament = true;
    TournamentHandler::CheckTimers();
    EXPECT_TRUE(record.sessionActive);
    TournamentHandler::activateLocalTournament = false;

    const qsizetype asked = server->requests.size();
    TournamentHandler::CheckTimers();
    EXPECT_FALSE(record.sessionActive);
    EXPECT_FALSE(TournamentHandler::tournamentData.isActive);
    // Ending the round and the tournament together asks the server just once, for the player's
    // record; the score stays until the reply comes.
    ASSERT_EQ(server->requests.size(), asked + 1);
    EXPECT_EQ(server->requests.last().name, "GetPlayerTournamentData");
    EXPECT_EQ(record.score, 40);
}

TEST_F(Tournaments, FriendsWhoHaveNotEnteredFollowThoseWithAScore)
{
    // Z has an entry with a score of 0, so it belongs neither to those with a score nor to those
    // who have not entered, and is missing from the rows expected below.
    const LeaderboardRows entries{{"A", "Ace", 0, 1200, {}}, {"Z", "Zero", 1, 0, {}}};
    const QList<FriendInfo> friends{
        {"B", {"Bea Brook"}, {}}, {"A", {"Al Ash"}, {}}, {"Z", {"Zoe Zinc"}, {}}, {"C", {}, {}}};
    QStringList shown;
    for (const QVariant& entry : TournamentEntry::FriendRows(entries, friends)) {
        const QVariantMap row = entry.toMap();
        shown << row["rank"].toString() + ' ' + row["player"].toMap()["name"].toString() + ' ' +
                     row["score"].toString();
    }
    // The friend's name wins over the leaderboard's, "Al Ash" over "Ace". The player's own row
    // comes second although no entry has it, and a friend without a name is shown by id.
    EXPECT_THAT(shown, ElementsAre("1 Al Ash 1,200", "2 Player 0", "3 Bea Brook 0", "4 Player #C 0"));

    // The player's own long name is marked where it is cut, as everybody else's is.
    Prefs::SetString("PlayFabDisplayNamePlayerPrefKey", "Maximiliana-Bartholomew");
    const QVariantMap own = TournamentEntry::FriendRows(entries, {}).last().toMap()["player"].toMap();
    // The name has 23 characters, of which 20 stay before the ellipsis.
    EXPECT_EQ(own["name"].toString(), QString("Maximiliana-Bartholo") + QChar(0x2026));
}

TEST_F(Tournaments, ThePrizeTooltipShowsTheFirstNineBracketsAndMarksTheOwn)
{
    // Ten brackets, one more than the tooltip has room for, so the last, for ranks 31 to 40, is
    // left out.
    const QJsonObject tournament =
        With(TOURNAMENT, {{"prizePoolDataString", "3,900,4,800,5,700,6,600,7,500,8,400,9,300,10,200,30,100,40,50"}});
    Reload(tournament, With(ROUND, {{"sessionActive", false}, {"finishedSessions", 0}}));
    auto* tooltip = static_cast<TournamentTooltipPrizepool*>(
        LoadQml("import Felmarsh.Competition\nTournamentTooltipPrizepool { infoTapArea: Item {} }"));
    // Hides the tooltip before it is shown, so that its lines are made anew for the position just
    // set.
    const auto shown = [&](int position) {
        TournamentPopup::loadedPlayerLeaderboardPos = position;
        tooltip->Hide();
        tooltip->Show();
        QStringList names;
        for (const QVariant& line : tooltip->lines())
            names << line.toMap()["name"].toString();
        return names;
    };
    const QString own = "<color=#ffffff><u><b>%1</b></u></color>";
    // Without a round the server's place means nothing.
    EXPECT_EQ(shown(2).first(), "Rank 3");
    Reload(tournament, ROUND);
    EXPECT_THAT(shown(-1), ElementsAre("Rank 3", "Rank 4", "Rank 5", "Rank 6", "Rank 7", "Rank 8", "Rank 9", "Rank 10",
                                       "Rank 11-30"));
    // Positions count from 0: 0 is rank 1 and marks nothing here, 2 is rank 3 and marks the first
    // line, and 19 is rank 20, within 11 to 30.
    EXPECT_EQ(shown(0).first(), "Rank 3");
    EXPECT_EQ(shown(2).first(), own.arg("Rank 3"));
    EXPECT_EQ(shown(19).last(), own.arg("Rank 11-30"));
}

} // namespace
