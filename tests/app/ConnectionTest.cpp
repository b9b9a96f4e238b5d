/*
 * Drives the game's backend and serverless clients against the embedded server and checks what
 * comes back through their callbacks. The fixture opens a connection with a fixed server clock and
 * logs a device in, so its tests start with an account. They queue requests, let Exchange carry
 * them out, and then read the Answer objects that caught the results. Admin changes the server's
 * database directly, beside the HTTP path. The plain tests at the end need no login, or must
 * prepare the profile before a connection exists.
 */
#include "app/Connection.h"

#include "app/GameOptions.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/SandboxToken.h"
#include "platform/backend/ServerlessClient.h"
#include "platform/net/NetworkTransport.h"
#include "platform/storage/Profile.h"
#include "platform/text/Format.h"
#include "platform/time/DeviceClock.h"
#include "server/Admin.h"
#include "server/Embedded.h"
#include "server/site/Packs.h"
#include "services/purchase/PurchaseConfiguration.h"
#include "shop/catalogue/LiveOpsPackData.h"
#include "shop/events/EventData.h"
#include "support/TestStage.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

// Milliseconds since the epoch. The server's clock stands still at this moment, so times that it
// records can be compared exactly.
constexpr qint64 NOW = 1804420800000;

void Exchange()
{
    // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
    // checks.
    ASSERT_TRUE(NetworkTransport::WaitUntilIdle(30));
    RunFrames(2);
}

// Keeps what a callback was called with.
template <class Value>
struct Answer : std::optional<Value> {
    // The callback holds a pointer to this object, so an Answer must stay in place until its
    // request is done. A later call replaces the value, but nothing clears it in between: an error
    // stays until another error arrives.
    operator Callback<Value>()
    {
        return {NO_OWNER, [this](const Value& value) { this->emplace(value); }};
    }
};

// The game's two clients against its own server, over real HTTP.
class ConnectionTest : public testing::Test {
protected:
    ConnectionTest() { LogIn(); }

    void LogIn()
    {
        backend.LoginWithAndroidDeviceID("device", "Model", login, error);
        Exchange();
    }

    void Admin(const QStringList& words)
    {
        // Works on the same database file and with the same clock as the embedded server, so the
        // next request sees the change. The command's printed answer is dropped.
        QString answer;
        QTextStream out(&answer);
        ASSERT_TRUE(server::RunAdmin(Profile::Path(server::Embedded::FILE_NAME), words, options.serverClock, out));
    }

    // Members are built in this order: the options, the connection that takes them, then the
    // client and the answers. LogIn runs in the constructor's body, when all of them exist.
    const GameOptions options{.serverClock = [] { return NOW; }};
    const Connection connection{options};
    BackendClient& backend = BackendClient::Get();
    Answer<LoginResult> login;
    Answer<BackendError> error;
};

TEST_F(ConnectionTest, ADeviceComesBackToItsAccount)
{
    ASSERT_TRUE(login);
    const QString id = login->playFabId;
    EXPECT_EQ(login->accountInfo.created.toMSecsSinceEpoch(), NOW);
    EXPECT_FALSE(login->playerProfile.totalValueToDateInUSD);

    backend.UpdateUserTitleDisplayName("Zoë", {}, error);
    backend.UpdateAvatarUrl("12", {}, error);
    backend.AddOrUpdateContactEmail("zoe@example.org", {}, error);
    backend.ReportSandboxPurchase("first", "pack2", 499, {}, error);
    backend.UpdatePlayerStatistics({{"BackendVersion", 4}}, {}, error);
    backend.RegisterForPush("token", {}, error);
    Exchange();
    // Drops the login on the client only. The same device id must then lead back to the same
    // account, and the new login result overwrites the old, so the checks below read what the
    // server stored.
    backend.ForgetAllCredentials();
    EXPECT_FALSE(backend.IsClientLoggedIn());
    LogIn();

    EXPECT_FALSE(error);
    EXPECT_EQ(login->playFabId, id);
    EXPECT_EQ(login->accountInfo.displayName, "Zoë");
    EXPECT_EQ(login->accountInfo.avatarUrl, "12");
    EXPECT_EQ(login->playerProfile.totalValueToDateInUSD, 499);
    EXPECT_EQ(login->playerProfile.contactEmailAddresses.value(0).emailAddress, "zoe@example.org");
}

TEST_F(ConnectionTest, TheAdminRefusesJustWhatTheGameCannotReadUnderItsKeys)
{
    // Text that does not parse counts as 0 and is refused along with real zeros and negative
    // numbers.
    const auto gift = [](const QString& value) { return Format::ParseInt64(value).value_or(0) >= 1; };
    const auto event = [](const QString& value) {
        const std::optional<int> id = Format::ParseInt(value);
        return id && *id >= 0 && *id < EventData::SKIN_COUNT;
    };
    // Both halves must hold: the whole text is well formed, and its first field, up to the
    // semicolon, is a product that the store sells.
    const auto pack = [](const QString& value) {
        return LiveOpsPackData::IsWellFormed(value) && server::StoreSells(value.section(';', 0, 0));
    };
    const struct {
        QStringList command;
        std::function<bool(const QString&)> gameReads;
    } keys[] = {
        {{"user-data", login->playFabId, "GrabEvent_FreeCoins"}, gift},
        {{"user-data", login->playFabId, "GrabEvent_Wheel"}, gift},
        {{"title", "EventID2"}, event},
        {{"user-data", login->playFabId, "GrabEvent_SpecialOffer"}, pack},
        {{"read-only", login->playFabId, "permanent_special_offer"}, pack},
    };
    // Each value is tried under each of the five keys, so a pack is also offered as a gift and a
    // number as a pack. Among them are the largest 64-bit integer and the one after it, which
    // overflows, and a digit that is not ASCII.
    const QStringList values{"1",
                             "25000",
                             " 100",
                             "+7",
                             "-5000",
                             "0",
                             "abc",
                             "100.7",
                             "0x10",
                             "1e3",
                             "9223372036854775807",
                             "9223372036854775808",
                             "17",
                             "18",
                             "-1",
                             "\uFF13",
                             "liveops_19_99;150;7",
                             "liveops_19_99;150.5;-3;48;x",
                             "liveops_19_99;150;7;48;a#b",
                             "liveops_120_99;100;1",
                             "liveops_19_99;abc;7",
                             " liveops_19_99;150;7",
                             "x{[;,\u00A7#"};
    for (const auto& [command, gameReads] : keys) {
        for (const QString& value : values) {
            QString answer;
            QTextStream out(&answer);
            // The expected result is not written down but asked of the game's own parsing, so
            // admin and game must agree on acceptance as well as refusal.
            EXPECT_EQ(server::RunAdmin(Profile::Path(server::Embedded::FILE_NAME), command + QStringList{value},
                                       options.serverClock, out),
                      gameReads(value))
                << qPrintable(command.last() + " " + value + ": " + answer);
        }
    }
}

TEST_F(ConnectionTest, AnEndedLoginIsToldApartFromALostConnection)
{
    // The client is not told: it still holds its ticket and learns of the logout only from the
    // server's 401.
    Admin({"log-out", login->playFabId});
    backend.GetTitleData({}, error);
    Exchange();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, BackendErrorCode::NotAuthenticated);
    EXPECT_EQ(error->codeName, "NotAuthenticated");
    EXPECT_EQ(error->httpCode, 401);

    Device::SetReachable(false);
    backend.GetTitleData({}, error);
    Exchange();
    // The earlier error is still in the Answer, so the changed code shows that a second one
    // arrived. Without a reply there is no HTTP status, hence 0.
    EXPECT_EQ(error->code, BackendErrorCode::ConnectionError);
    EXPECT_EQ(error->httpCode, 0);
}

TEST_F(ConnectionTest, UploadsGoOneAtATimeInOrderEvenPastAFailure)
{
    Answer<int> version;
    backend.UpdateUserData({{"data", "first"}, {"gift", "5"}}, {}, {});
    backend.UpdateUserData({{"", "refused"}}, {}, error);
    backend.UpdateUserData({{"data", "last"}, {"gift", std::nullopt}}, version, {});
    // Three uploads are queued but only one is on its way. The loop below gives each of them an
    // exchange of its own.
    EXPECT_EQ(NetworkTransport::InFlight(), 1);
    for (int upload = 0; upload < 3; ++upload)
        Exchange();

    Answer<UserDataResult> stored;
    backend.GetUserData({}, stored, {});
    Exchange();
    EXPECT_EQ(error.value().code, BackendErrorCode::InvalidParams);
    // The upload with the empty key is refused and does not count, so the two others bring the
    // version to 2. The null value in the last one removes the gift that the first had stored.
    EXPECT_EQ(version.value(), 2);
    EXPECT_EQ(stored.value().data, (TextMap{{"data", "last"}}));
}

TEST_F(ConnectionTest, FunctionsBoardsAndFriendsArriveAsValues)
{
    // Kept now, because the Facebook login further down puts the second player's result into the
    // same Answer.
    const QString friendId = login->playFabId;
    backend.LinkFacebookAccount(SandboxToken("1001", "Ann Lee"), {}, error);
    Answer<FunctionResult> round, offer;
    backend.ExecuteFunction("StartPlayerSession", {}, round, error);
    backend.ExecuteFunction("GetNextLiveOpsOffer", {{"oldOfferID", 7}}, offer, error);
    Exchange();
    EXPECT_THAT(round.value().result.toStdString(), testing::HasSubstr(R"("finishedSessions":1)"));
    EXPECT_EQ(offer.value().result, "liveops_9_99;200;8");

    // The score is sent before the login changes hands, so it belongs to the first player.
    backend.ExecuteFunction("UpdatePlayerSession", {{"score", 45}, {"coins", 0}}, {}, error);
    backend.LoginWithFacebook(SandboxToken("1002", "Bo Ek", {"1001"}), login, error);
    Exchange();
    Answer<QList<FriendInfo>> friends;
    Answer<LeaderboardRows> rows;
    backend.GetFriendsList(friends, error);
    backend.GetLeaderboardAroundPlayer({"TournamentLeaderboard1", 1, 50}, rows, error);
    Exchange();

    EXPECT_EQ(friends.value().value(0).facebookInfo.fullName, "Ann Lee");
    ASSERT_EQ(rows.value().size(), 2);
    EXPECT_EQ(rows->first().playFabId, friendId);
    EXPECT_EQ(rows->first().statValue, 45);
    // Positions count from 0: the first player leads with 45 and the second, who has reported no
    // score here, comes after at 1.
    EXPECT_EQ(rows->last().position, 1);
}

TEST_F(ConnectionTest, TheJackpotIsClaimedWithTheLoginsTicket)
{
    const QByteArray claim = R"({"playername":"Ann","gamemode":"Deuces","avatar":"1","timestamp":"1"})";
    Answer<QByteArray> reply;
    Answer<QString> failure;
    ServerlessClient::Get().Invoke("AddToJackpot", R"({"amount":1100})", InvocationType::Event, reply, failure);
    Exchange();
    EXPECT_EQ(reply.value(), "");
    ServerlessClient::Get().PostJackpotClaim(claim, 10, reply, failure);
    Exchange();
    // The win is the 500000 that the pool starts with plus the 1100 added above. The pool then
    // starts again at 500000.
    EXPECT_EQ(reply.value(), R"({"newJackpot":500000,"winamount":501100})");

    backend.ForgetAllCredentials();
    ServerlessClient::Get().PostJackpotClaim(claim, 10, {}, failure);
    Exchange();
    EXPECT_TRUE(failure);
}

TEST_F(ConnectionTest, AWinReportedInSummerTimeIsNotTakenForAnHourOld)
{
    // The C library reads TZ again only at tzset. The device's clock is set to the server's time,
    // so the zone is all that could set the two apart.
    qputenv("TZ", "Australia/Sydney");
    tzset();
    DeviceClock::SetSource([] { return NOW; });
    LogIn();
    KXNetwork::InternetReachable = true;
    KXTime::GetServerTimeAsLocalTime();
    Exchange();
    ASSERT_TRUE(KXTime::HasReceivedServerTime());

    // Were the second win placed before the first, it would leave the pool to be paid again.
    for (const int attempt : {1, 2}) {
        // Each round fills the pool again and reports a win of just that amount. A win that is
        // accepted puts the pool back to 500000; one that is passed over leaves 900000.
        Admin({"pool", "900000"});
        const QString win = R"({"winamount":"900000","playername":"Ann","gamemode":"","avatar":"1","timestamp":"%1"})";
        // Adding the attempt puts the second win after the first even if the clock has not moved
        // between them.
        ServerlessClient::Get().Invoke("AddPlayerToLeaderboard", win.arg(KXTime::Now().Ticks() + attempt),
                                       InvocationType::RequestResponse, {}, {});
        Exchange();
        Answer<QByteArray> pool;
        ServerlessClient::Get().Invoke("CheckJackpot", "", InvocationType::RequestResponse, pool, {});
        Exchange();
        EXPECT_THAT(pool.value().toStdString(), testing::HasSubstr(R"("body":500000)")) << attempt;
    }
}

TEST(Connection, TheServerKnowsWhichPacksTheStoreSells)
{
    const auto products = PurchaseConfiguration::Shipped().productConfigurations;
    for (int dollars = 0; dollars < 1000; ++dollars) {
        const QString id = QString("liveops_%1_99").arg(dollars);
        // The id must occur exactly once among the shipped products. One listed twice counts as 2
        // and fails here if the server sells it.
        EXPECT_EQ(server::StoreSells(id), std::ranges::count(products, id, &ProductConfiguration::id) == 1) << dollars;
    }
}

TEST(Connection, RefusesPlainHttpBeyondThisMachine)
{
    // Plain HTTP to another host, another scheme even on this machine, and an address with no
    // scheme are all turned down.
    for (const char* url : {"http://example.org:8080", "ftp://127.0.0.1", "example.org"})
        EXPECT_THROW(Connection({.serverUrl = url}), std::runtime_error) << url;
    EXPECT_NO_THROW(Connection({.serverUrl = "http://127.0.0.1:8080/"}));
}

TEST(Connection, StartsAfreshBesideADamagedDatabase)
{
    // The damaged file has to be in place before the connection opens it, which is why this test
    // does without the fixture.
    QFile database(Profile::Path(server::Embedded::FILE_NAME));
    ASSERT_TRUE(database.open(QIODevice::WriteOnly));
    database.write(QByteArray(8192, 'x'));
    database.close();

    const Connection connection({});
    Answer<LoginResult> login;
    BackendClient::Get().LoginWithAndroidDeviceID("device", "Model", login, {});
    Exchange();
    EXPECT_TRUE(login);
}

} // namespace
