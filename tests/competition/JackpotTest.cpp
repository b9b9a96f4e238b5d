/*
 * Plays the jackpot against a scripted serverless client: collecting stakes, polling the pool and
 * gliding towards it, claiming, reporting a win paid without a readable answer, and reading the
 * winners list. The handler is driven through static calls and fields, while Start adds the
 * persistent object that polls. Replies are set before the frames in which they are to arrive.
 */
#include "support/TestStage.h"

#include "backend/session/PlayFabHandler.h"
#include "competition/jackpot/JackpotDataHandler.h"
#include "competition/jackpot/JackpotFallbackData.h"
#include "competition/jackpot/JackpotWinners.h"
#include "competition/ranking/RankedEntry.h"
#include "foundation/time/KXNetwork.h"
#include "platform/backend/ServerlessClient.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "platform/time/DeviceClock.h"

#include <gtest/gtest.h>

namespace {

// Answers each function with its entry in `replies`, and fails those without one.
struct ScriptedFunctions : ServerlessClient {
    void Invoke(const QString& name, const QString& payload, InvocationType, Callback<QByteArray> onSuccess,
                Callback<QString> onError) override
    {
        calls[name].append(payload);
        // The call is recorded at once but answered later from the game loop, so a caller gets no
        // reply inside its own call. The reply is looked up only then: one set after the call but
        // before that frame still counts.
        GameLoop::Post({NO_OWNER, [=, this] { replies.contains(name) ? onSuccess(replies[name]) : onError("down"); }});
    }
    void ListFunctions(Callback<QStringList>, Callback<QString>) override {}
    void PostJackpotClaim(const QByteArray&, int, Callback<QByteArray> onSuccess, Callback<QString> onError) override
    {
        Invoke("claim", {}, InvocationType::RequestResponse, onSuccess, onError);
    }

    QHash<QString, QByteArray> replies{{"GetLatestJackpotWinners", R"({"body": ""})"}};
    QHash<QString, QStringList> calls;
};

class JackpotTest : public testing::Test {
protected:
    JackpotTest()
    {
        // The client now belongs to ServerlessClient; the raw pointer stays for scripting it and
        // must not be deleted here.
        ServerlessClient::Install(std::unique_ptr<ServerlessClient>(server));
        KXNetwork::InternetReachable = true;
    }

    void SetServerPool(int coins) { server->replies["CheckJackpot"] = "{\"body\": " + QByteArray::number(coins) + '}'; }

    void Start()
    {
        Stage::AddPersistent<JackpotDataHandler>();
        RunFrames(2);
    }

    ScriptedFunctions* server = new ScriptedFunctions;
};

TEST_F(JackpotTest, SendsEveryEleventhStakeAndCollectsNoneOffline)
{
    Prefs::SetString("VALUE_ADD_TO_JACKPOT", "junk");
    for (int stake = 0; stake < 10; ++stake)
        JackpotDataHandler::AddValueToJackpot(100);
    KXNetwork::InternetReachable = false;
    JackpotDataHandler::AddValueToJackpot(7);
    EXPECT_TRUE(server->calls.isEmpty());

    KXNetwork::InternetReachable = true;
    // Junk counts as 0 and the offline 7 is dropped, so ten stakes of 100 plus this one make 1100.
    JackpotDataHandler::AddValueToJackpot(100);
    EXPECT_EQ(server->calls["AddToJackpot"], QStringList{R"({"amount":1100})"});
    EXPECT_EQ(Prefs::GetString("VALUE_ADD_TO_JACKPOT"), "0");
    EXPECT_EQ(Prefs::GetInt("TRIES_ADD_TO_JACKPOT"), 0);
}

TEST_F(JackpotTest, GlidesToThePoolAndTakesOneThatHasNotGrownForWon)
{
    int announcements = 0;
    JackpotDataHandler::OnJackpotWasClaimed.AddListener(NO_OWNER, [&] { ++announcements; });
    SetServerPool(1'000'000);
    Start();
    EXPECT_NEAR(JackpotDataHandler::CurrentJackpotValue, 950'000, 30);
    RunSeconds(59.9);
    // The glide starts at 95 % of the pool, and 996,154 is 950,000 plus 60/65 of the missing
    // 50,000. It is still short when the next poll brings an unchanged pool; the value then jumps
    // to the end and the win is announced.
    EXPECT_NEAR(JackpotDataHandler::CurrentJackpotValue, 996'154, 100);
    EXPECT_EQ(announcements, 0);

    RunSeconds(1);
    EXPECT_EQ(JackpotDataHandler::CurrentJackpotValue, 1'000'000);
    EXPECT_EQ(announcements, 1);
}

TEST_F(JackpotTest, AsksAgainSoonAfterAnUnreadableFirstPollAndShowsTheResetAmountMeanwhile)
{
    PlayFabHandler::jackpotResetValue = 500'000;
    server->replies["CheckJackpot"] = "<html>";
    Start();
    // Set after the first poll has failed, so that 400,000 can come only from the repeat within
    // about 5 seconds.
    SetServerPool(400'000);
    RunSeconds(5.1);
    EXPECT_EQ(JackpotDataHandler::NewJackpotValue, 400'000);
    EXPECT_EQ(JackpotDataHandler::CurrentJackpotValue, 500'000);
}

TEST_F(JackpotTest, RoundsAClaimHalfToEven)
{
    server->replies["claim"] = R"({"winamount": 1234567.5, "newJackpot": 500000})";
    JackpotDataHandler::JackpotWinFailed = true;
    JackpotDataHandler::SetJackpotWin("JACKS OR BETTER");
    // The call itself clears the flag, before the answer arrives in the next frame.
    EXPECT_FALSE(JackpotDataHandler::JackpotWinFailed);
    RunFrames(1);
    EXPECT_TRUE(JackpotDataHandler::JackpotWinHandeled);
    EXPECT_EQ(JackpotDataHandler::JackpotWin, 1'234'568);
    EXPECT_EQ(JackpotDataHandler::CurrentJackpotValueUntilDeal, 500'000);
}

TEST_F(JackpotTest, AnUnreadableClaimBeforeAnyPollPaysTheResetAmountAndIsReportedUntilAcknowledged)
{
    PlayFabHandler::jackpotResetValue = 500'000;
    server->replies["claim"] = "";
    Start();
    JackpotDataHandler::SetJackpotWin("JACKS OR BETTER");
    // No poll has succeeded and the claim's reply is empty, so the reset amount is paid. The first
    // report fails for want of a reply; a later one is answered, which erases the record and ends
    // the repeats.
    RunSeconds(29);
    EXPECT_EQ(JackpotDataHandler::JackpotWin, 500'000);
    ASSERT_EQ(server->calls["AddPlayerToLeaderboard"].size(), 1);
    EXPECT_TRUE(server->calls["AddPlayerToLeaderboard"][0].startsWith(R"({"playfabid":"","winamount":"500000",)"));

    server->replies["AddPlayerToLeaderboard"] = "anything";
    RunSeconds(90);
    EXPECT_EQ(server->calls["AddPlayerToLeaderboard"].size(), 2);
    EXPECT_EQ(Prefs::GetString("JackpotFallbackData"), "");
}

TEST_F(JackpotTest, ErasesAFallbackRecordThatIsADayOldOrUnreadable)
{
    JackpotFallbackData old{.timestamp = QString::number(DeviceClock::Now().AddHours(-25).Ticks())};
    // The first record is whole but 25 hours old, the second is cut off.
    for (const QString& stored : {old.ToJson("playfabId"), QString("{\"timestamp\":")}) {
        Prefs::SetString("JackpotFallbackData", stored);
        EXPECT_FALSE(JackpotFallbackData::LatestFallbackData());
        EXPECT_EQ(Prefs::GetString("JackpotFallbackData"), "");
    }
}

TEST_F(JackpotTest, TakesTheFirstQualifierOfARunAndWordsItsAmounts)
{
    EXPECT_EQ(JackpotDataHandler::QualifierLabel(), "$1");
    JackpotDataHandler::SetJackpotQualifier(99);
    // The 1 does not replace the 99 set before it.
    JackpotDataHandler::SetJackpotQualifier(1);
    EXPECT_EQ(JackpotDataHandler::QualifierLabel(), "$1,000,000");

    // Amounts are in cents. Below $100,000 the cents are shown; from there on they are rounded to
    // whole dollars, halves to even: $100,000.50 becomes $100,000 and $100,001.50 becomes
    // $100,002.
    EXPECT_EQ(JackpotDataHandler::PoolText(9'999'999), "$99,999.99");
    EXPECT_EQ(JackpotDataHandler::PoolText(10'000'050), "$100,000");
    EXPECT_EQ(JackpotDataHandler::PoolText(10'000'150), "$100,002");
}

TEST(WinnersListTest, KeepsTheRecordsThatCanBeRead)
{
    // Records end with a semicolon. The empty one, the one with too few fields and those with an
    // unreadable amount or date are left out, so A1 and D4 remain. The amount 12.75 is cut to 12,
    // the long name to 20 characters and an ellipsis.
    const QList<WinnerRecord> winners = WinnersList::Deserialize(
        "A1,12.75,2021-03-04T12:34:56.789+00:00,A name of twenty-five signs,Jacks or Better,null;;short,1;"
        "B2,lots,2021-03-04T12:34:56+00:00,B,M,1;C3,5,someday,C,M,1;D4,7,2021-03-05T00:00:00+00:00,Dee,M,104;");
    ASSERT_EQ(winners.size(), 2);
    EXPECT_EQ(winners[0].amount, 12);
    EXPECT_EQ(winners[0].winDate, DateTime(2021, 3, 4, 12, 34, 56).AddMilliseconds(789));
    EXPECT_EQ(winners[0].playerName, "A name of twenty-fiv…");
    EXPECT_NE(winners[0].avatarID, "null");
    EXPECT_EQ(winners[1].avatarID, "104");
    EXPECT_EQ(RankedEntry::Player("B2", "Bo", "1")["name"], "Player #B2");
}

TEST(WinnersListTest, TellsAWinsAgeByItsLargestUnit)
{
    // Ages are cut down, not rounded: a minute short of 4 hours is 3. The 58 leaves the test time
    // to run before a minute is full, and a win dated in the future reads as now.
    const std::pair<double, const char*> cases[]{
        {53 * 3600, "2d ago"}, {4 * 3600 - 60, "3h ago"}, {61, "1m ago"}, {58, "now"}, {-7200, "now"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(JackpotWinnerData{{.winDate = DeviceClock::UtcNow().AddSeconds(-seconds)}}.GetTimeSpanString(), text);
}

} // namespace
