/*
 * Runs the callers of cloud functions, leaderboards, segments and player cards against a scripted
 * server, and checks retries, fallbacks and damaged replies. A test lines up answers by request
 * name, makes its calls, then runs game time so that replies and retries can arrive. The fixture's
 * callbacks append to one list, which shows who was answered, in what order and how often.
 */
#include "FakeServer.h"
#include "backend/functions/AzureAdapters.h"
#include "backend/functions/KXAWSLambda.h"
#include "backend/identity/PlayFabSegments.h"
#include "backend/players/PlayFabLeaderboard.h"
#include "backend/players/PlayFabPlayerData.h"
#include "platform/storage/Prefs.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class CloudFunctions : public testing::Test {
protected:
    Callback<QString> Result(const QString& label)
    {
        return {NO_OWNER, [this, label](const QString& text) { heard << label + ' ' + text; }};
    }
    Action Note(const QString& label)
    {
        return {NO_OWNER, [this, label] { heard << label; }};
    }
    // Drops whatever follows the first " (" in the message, which leaves the fake server's own
    // text. Its number is the count of requests received so far, so "failure 6" also tells how
    // many were made.
    Callback<BackendError> Error(const QString& label)
    {
        return {NO_OWNER,
                [this, label](const BackendError& error) { heard << label + ' ' + error.message.section(" (", 0, 0); }};
    }

    void AnswerBoard(const QString& name, const QString& playerId, int position)
    {
        const QJsonArray rows{QJsonObject{{"playFabId", playerId}, {"position", position}}};
        server->Answer(name, QJsonDocument(QJsonObject{{"leaderboard", rows}}).toJson());
    }

    std::shared_ptr<FakeServer> server = FakeServer::Install();
    QStringList heard;
};

TEST_F(CloudFunctions, TheSixthFailureIsReportedAfterGrowingWaits)
{
    AzureAdapterTournament::ClaimPrize(Result("result"), Error("error"));
    // The waits add up to 6 seconds, so 20 would let a seventh request show itself.
    RunSeconds(20);

    EXPECT_THAT(heard, ElementsAre("error failure 6"));
    ASSERT_EQ(server->requests.size(), 6);
    int attempt = 0;
    for (const double wait : {0.5, 1.0, 1.5, 1.5, 1.5}) {
        EXPECT_NEAR(server->requests[attempt + 1].time - server->requests[attempt].time, wait, 0.06);
        ++attempt;
    }
}

TEST_F(CloudFunctions, ANewCallDropsThePendingRetryAndInheritsItsFailures)
{
    AzureAdapterTournament::ClaimPrize(Result("first"), Error("first"));
    // Requests go out at 0, 0.5 and 1.5 seconds, and the next is due at 3.0. The new call at 2
    // replaces it and starts with three failures to its account, so three more requests reach the
    // sixth.
    RunSeconds(2);
    ASSERT_EQ(server->requests.size(), 3);
    AzureAdapterTournament::ClaimPrize(Result("second"), Error("second"));
    RunSeconds(20);

    EXPECT_THAT(heard, ElementsAre("second failure 6"));
}

TEST_F(CloudFunctions, OverlappingTournamentLoadsAllComplete)
{
    AzureAdapterTournament::GetTournamentData(Result("a"), Error("a"));
    AzureAdapterTournament::GetTournamentData(Result("b"), Error("b"));
    RunSeconds(0.8);
    // One answer for three callers: a single reply has to reach them all, as a further request
    // would find nothing lined up and fail.
    server->AnswerFunction("GetTournamentData", "data");
    AzureAdapterTournament::GetTournamentData(Result("c"), Error("c"));
    RunSeconds(20);

    EXPECT_THAT(heard, testing::UnorderedElementsAre("a data", "b data", "c data"));
}

TEST_F(CloudFunctions, AJackpotClaimAlwaysEndsInOneAnswer)
{
    const auto claim = [this] {
        KXAWSLambda::ClaimJackpotWebRequest(
            "Jacks", DateTime(2025, 3, 7),
            {NO_OWNER, [this](const RetrieveAndDestroyWinParameters& win) { heard << QString::number(win.winamount); }},
            {NO_OWNER, Note("error")});
        RunSeconds(1);
    };
    claim();
    // Without an answer the claim is tried three times before its one error. The timestamp has to
    // travel as text, since toString() gives an empty string for a JSON number.
    ASSERT_EQ(server->requests.size(), 3);
    EXPECT_EQ(server->requests[2].body["timestamp"].toString(), "638769024000000000");
    server->Answer("RetrieveAndDestroyWin", "<html>");
    claim();
    server->Answer("RetrieveAndDestroyWin", R"({"winamount": 1200, "newJackpot": 50})");
    claim();

    EXPECT_THAT(heard, ElementsAre("error", "error", "1200"));
}

TEST_F(CloudFunctions, ServerlessRepliesAreReadAsAscii)
{
    // The ë is two bytes in UTF-8, and each becomes a question mark of its own.
    server->Answer("GetLatestJackpotWinners", "Zoë");
    KXAWSLambda::ExecuteLambdaFunction("GetLatestJackpotWinners", "", InvocationType::RequestResponse, Result("got"),
                                       {});
    RunSeconds(1);

    EXPECT_THAT(heard, ElementsAre("got Zo??"));
}

TEST_F(CloudFunctions, OnlyAnExactSegmentNameCounts)
{
    const auto fetch = [this](const QJsonValue& reply) {
        server->AnswerFunction("GetPurchaseSegment", reply);
        PlayFabSegments::GetPurchaseSegment({}, Note("error"));
        RunSeconds(1);
        return PlayFabSegments::CurrentPurchaseSegment();
    };
    // The calls build on each other. An unknown spelling counts as NonSpender without an error,
    // while a reply that is no object reports one and leaves the Whale from the call before.
    EXPECT_EQ(fetch(QJsonObject{{"segment", "whale"}}), PurchaseSegment::NonSpender);
    EXPECT_EQ(Prefs::GetInt("hasMadePurchase"), 0);
    EXPECT_EQ(fetch(QJsonObject{{"segment", "Whale"}}), PurchaseSegment::Whale);
    EXPECT_EQ(Prefs::GetInt("hasMadePurchase"), 1);
    EXPECT_EQ(fetch("no object"), PurchaseSegment::Whale);
    EXPECT_THAT(heard, ElementsAre("error"));

    PlayFabSegments::SetPurchaseSegmentByDebug = true;
    EXPECT_EQ(fetch(QJsonObject{{"segment", "Minnow"}}), PurchaseSegment::Whale);
}

TEST_F(CloudFunctions, ThePageAroundThePlayerFallsBackWhenThePlayerIsNotOnIt)
{
    Prefs::SetString("PlayFabID", "ME");
    // The player is at 100 and the page holds 50, so it is asked for from 100 - 50 / 2 = 75. That
    // page lacks ME, so the second reply around the player, at 130, is used instead.
    AnswerBoard("GetLeaderboardAroundPlayer", "ME", 100);
    AnswerBoard("GetLeaderboard", "OTHER", 75);
    AnswerBoard("GetLeaderboardAroundPlayer", "ME", 130);
    LeaderboardRows rows;
    PlayFabLeaderboard::GetLeaderboardAroundPlayer("Board", 7, 50, {NO_OWNER, [&](const auto& page) { rows = page; }},
                                                   {});
    RunSeconds(1);

    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].position, 130);
    EXPECT_EQ(server->requests[1].body["startPosition"].toInt(), 75);
}

TEST_F(CloudFunctions, AnEmptyOrFailedPositionReplyGivesMinusOne)
{
    QList<int> positions;
    server->Answer("GetLeaderboardAroundPlayer", R"({"leaderboard": []})");
    // The first round takes the empty board, the second finds no answer left.
    for (int i = 0; i < 2; ++i)
        PlayFabLeaderboard::GetMyLeaderboardPosition("Board", 7,
                                                     {NO_OWNER, [&](int position) { positions << position; }});
    RunSeconds(1);

    EXPECT_THAT(positions, ElementsAre(-1, -1));
}

TEST_F(CloudFunctions, AProfileCardSurvivesBadFields)
{
    server->AnswerFunction("GetPlayerData", QJsonObject{{"displayName", QString(25, 'x')},
                                                        {"creationDate", "soon"},
                                                        {"gamesPlayed", 12},
                                                        {"modesPlayedList", "3,x"}});
    server->AnswerFunction("GetPlayerData", "{broken");
    PlayFabPlayerData card;
    card.GetPlayerData("A", Note("shown"), Note("error"));
    // B's reply is a sound envelope around unreadable text. It must end in an error and leave what
    // A filled in, which the checks below read.
    card.GetPlayerData("B", Note("shown"), Note("error"));
    RunSeconds(1);

    EXPECT_THAT(heard, ElementsAre("shown", "error"));
    EXPECT_EQ(card.DisplayName().size(), 20);
    EXPECT_EQ(card.ShownName(), QString(20, 'x') + u'…');
    EXPECT_EQ(card.baseData.gamesPlayed, 12);
    EXPECT_EQ(card.TimespanSinceCreated(), TimeSpan());
    EXPECT_EQ(card.FavoriteGameModes().size(), 3);
}

} // namespace
