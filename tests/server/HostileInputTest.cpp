/*
 * Sends spoilt bodies, broken HTTP and wrong operator commands, and checks that they are refused
 * and leave the database as it was. The main test walks the server's own route table, takes a good
 * body for each route, spoils it one member at a time, and compares dumps taken before and after.
 * Ann sends the requests, bob's id stands for somebody else's, and the stranger has no valid
 * ticket.
 */
#include "ContractTest.h"

#include <QJsonDocument>
#include <QTcpSocket>
#include <QUrl>

using namespace server;

namespace {

class HostileInput : public ContractTest {
protected:
    // A good body for each route that reads one.
    QMap<QString, QJsonObject> GoodBodies() const
    {
        QJsonObject social = ann.DeviceProof();
        social["token"] = TestPlayer::SocialToken("77").value("token");
        // Members that a route does not read are taken out of its body. Attack expects a refusal
        // for each member it spoils, and a spoilt member that the server ignores would be let
        // through.
        social.remove("deviceId");
        social.remove("deviceModel");
        QJsonObject device = ann.DeviceProof();
        device.remove("region");
        device.remove("utcOffset");
        QJsonObject board = TestPlayer::Board(1, 50);
        board.remove("startPosition");
        QJsonObject fallback = TestPlayer::Win("2");
        fallback["winamount"] = "5";
        const QJsonObject email{{"emailAddress", "ann@example.org"}};
        // The keys are route names, not paths. A route without an entry is tried with an empty
        // object, so none of its members gets spoilt.
        return {
            {"LoginWithAndroidDeviceID", ann.DeviceProof()},
            {"LoginWithFacebook", social},
            {"LoginWithApple", social},
            {"LinkAndroidDeviceID", device},
            {"LinkFacebookAccount", TestPlayer::SocialToken("78")},
            {"LinkApple", TestPlayer::SocialToken("78")},
            {"Unlink", {{"kind", "android"}}},
            {"GetUserData", {{"keys", QJsonArray{"data"}}}},
            {"UpdateUserData", {{"data", QJsonObject{{"data", "x"}}}}},
            {"UpdateUserTitleDisplayName", {{"displayName", "Ann"}}},
            {"UpdateAvatarUrl", {{"avatarUrl", "1"}}},
            {"RegisterForPush", {{"deviceToken", "t"}}},
            {"UpdatePlayerStatistics", {{"statistics", QJsonObject{{"BackendVersion", 4}}}}},
            {"ReportSandboxPurchase", {{"transactionId", "1"}, {"productId", "p"}, {"priceCents", 99}}},
            {"AddOrUpdateContactEmail", email},
            {"GetUserSubscriptionState", email},
            {"AddPlatformEmailToContacts", {{"email", "ann@example.org"}}},
            {"GetLeaderboard", TestPlayer::Board(1, 50)},
            {"GetLeaderboardAroundPlayer", board},
            {"GetFriendLeaderboard", board},
            {"GetPlayerData", {{"playerID", bob.id}}},
            {"DeactivateAbandonedAccount", {{"playerID", bob.id}}},
            {"GetNextLiveOpsOffer", {{"oldOfferID", 7}}},
            {"UpdatePlayerSession", {{"score", 10}, {"coins", 500}}},
            {"AddToJackpot", {{"amount", 100}}},
            {"AddPlayerToLeaderboard", fallback},
            {"PlayfabStage/RetrieveAndDestroyWin", TestPlayer::Win("1")},
            {"GetLatestJackpotWinners", {{"numberOfWinners", "100"}}},
            {"GetAllTimeTournamentWinners", {{"numberOfWinners", "100"}}},
            {"ChangeWinnerName", {{"newName", "Ann"}}},
            {"ChangeAvatar", {{"newAvatar", "1"}}},
        };
    }

    static void ExpectRefused(TestPlayer& player, const QString& path, const QByteArray& body)
    {
        const Reply reply = player.Send(path, body);
        // A claim may also be turned down with a normal reply that pays 0, so on that path this
        // counts as a refusal.
        const bool wonNothing = path == TestPlayer::CLAIM_PATH && reply["winamount"] == 0;
        EXPECT_TRUE(reply.status / 100 == 4 || wonNothing) << qPrintable(path) << ' ' << body.left(200).constData()
                                                           << " got " << reply.status << reply.body.constData();
    }

    // The body is taken by value, so each call spoils a fresh copy and the faults do not add up.
    static QByteArray With(QJsonObject body, const QString& key, const QJsonValue& value)
    {
        body[key] = value;
        return QJsonDocument(body).toJson(QJsonDocument::Compact);
    }

    void Attack(const QString& path, const Route& route, const QJsonObject& good)
    {
        const QByteArray whole = QJsonDocument(good).toJson(QJsonDocument::Compact);
        // In order: an object without its closing brace, an array in place of an object, bytes
        // that are not UTF-8, and nesting deep enough to exhaust a parser that recurses without a
        // limit.
        for (const QByteArray& broken :
             {whole.chopped(1), QByteArray("[]"), QByteArray("\xff\xfe"), QByteArray(100'000, '[')})
            ExpectRefused(ann, path, broken);
        // The padding alone is as long as the limit, so the whole body is certain to exceed it.
        EXPECT_EQ(ann.Send(path, With(good, "padding", QString(HttpServer::MAX_BODY_BYTES, 'x'))).status, 413);

        // Each of these has to be wrong for every member of every body, whatever its type. A value
        // that some route accepts cannot be added here.
        const QJsonArray wrongValues{
            true, QJsonValue::Null, -1e300, QString(70'000, '9'), QString("ann") + QChar::Null, QJsonArray{1}};
        for (const QString& key : good.keys()) {
            for (const auto& wrong : wrongValues)
                ExpectRefused(ann, path, With(good, key, wrong));
            // Swaps the type and keeps the value plausible: a text becomes the number 1 and
            // anything else the text "1". A number in quotes must not pass for a number.
            ExpectRefused(ann, path, With(good, key, good[key].isString() ? QJsonValue(1) : QJsonValue("1")));
        }

        // Where a route names the player it acts for, ann's ticket must not work with bob's id.
        if (route.playerKey)
            ExpectRefused(ann, path, With(good, route.playerKey, bob.id));
        if (route.access != Access::Public) {
            // Tries no ticket and one that was never issued. The body is good, so only the ticket
            // can be the reason for the 401.
            for (const QString& ticket : {QString(), QString(64, 'a')}) {
                stranger.ticket = ticket;
                EXPECT_EQ(stranger.Send(path, whole).status, 401) << qPrintable(path);
            }
        }
    }

    // The base class has already started the server when these two log in. The stranger is only
    // created and never logs in.
    TestPlayer ann = LoggedIn("ann");
    TestPlayer bob = LoggedIn("bob");
    TestPlayer stranger{server.Url(), "stranger"};
};
ON_BOTH_DATABASES(HostileInput);

TEST_P(HostileInput, EveryRouteRefusesItAndChangesNothing)
{
    // Done before the dump is taken, so the session belongs to the state that must not change.
    ann.Function("StartPlayerSession");
    const QMap<QString, QJsonObject> bodies = GoodBodies();
    const QString before = Dump();
    QStringList open;
    for (const auto& [path, route] : AllRoutes().asKeyValueRange()) {
        // Gathers the routes that write without a login. The exact list is checked below, so
        // adding such a route fails the test until it is named there.
        if (route.access == Access::Public && route.effect == Effect::Writes)
            open << route.name;
        if (route.family == Family::Page) {
            // Pages answer only GET and the other routes only POST. The wrong method gets 404, as
            // if the path did not exist.
            EXPECT_EQ(ann.Post(path, {}).status, 404);
            // The query holds a zero byte, a byte that is not UTF-8 and a cut-off escape. Pages
            // that write must refuse it, while pages that only read ignore it.
            EXPECT_EQ(ann.Get(path + "?token=%00%ff'&sig=%").status, route.effect == Effect::Writes ? 400 : 200);
        } else {
            EXPECT_EQ(ann.Get(path).status, 404);
            Attack(path, route, bodies.value(route.name));
        }
    }
    EXPECT_EQ(Dump(), before);
    EXPECT_THAT(open, testing::UnorderedElementsAre("LoginWithAndroidDeviceID", "LoginWithFacebook", "LoginWithApple",
                                                    "verify", "vestralGames.php"));

    // The refusals above prove something only if the unspoilt bodies are good.
    for (const auto& [path, route] : AllRoutes().asKeyValueRange()) {
        if (route.family != Family::Page) {
            // Each path gets a player of its own, so a call that deletes or changes an account
            // cannot disturb the next. Other errors are accepted here, since only InvalidParams
            // would mean that the body is bad.
            EXPECT_NE(LoggedIn(path).Post(path, bodies.value(route.name)).Error(), "InvalidParams") << qPrintable(path);
        }
    }
}

TEST_P(HostileInput, BrokenHttpEndsOnlyItsOwnConnection)
{
    // The last two announce far more than the two bytes they send, the chunk 0xfffffff or
    // 268,435,455 of them. The server has to refuse on the announced size, because the rest never
    // comes.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"\x16\x03\x01 nonsense\r\n\r\n", "HTTP/1.1 400"},
        {"GET /check HTTP/1.1\r\nX: " + QByteArray(20'000, 'x') + "\r\n\r\n", "HTTP/1.1 400"},
        {"POST /client/GetTime HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n{}", "HTTP/1.1 413"},
        {"POST /client/GetTime HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nfffffff\r\n{}", "HTTP/1.1 413"},
    };
    const QUrl url(server.Url());
    // More half-sent requests than the server has threads.
    std::array<QTcpSocket, 8> stalled;
    for (QTcpSocket& socket : stalled) {
        socket.connectToHost(url.host(), quint16(url.port()));
        // Promises 9 bytes and sends one, so the server is left waiting. The sockets stay open
        // until the test ends.
        socket.write("POST /client/GetTime HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
        ASSERT_TRUE(socket.waitForBytesWritten());
    }
    // These must be answered while the stalled requests are still pending, which fails if each of
    // them holds a thread.
    for (const auto& [request, expected] : cases) {
        QTcpSocket socket;
        socket.connectToHost(url.host(), quint16(url.port()));
        socket.write(request);
        // The server has to close the connection itself. What it sent before that can still be
        // read afterwards.
        ASSERT_TRUE(socket.waitForDisconnected());
        EXPECT_EQ(socket.read(expected.size()), expected);
    }
    EXPECT_EQ(ann.Client("GetTime").Error(), "");
}

TEST_P(HostileInput, AWrongAdminCommandChangesNothing)
{
    ann.Function("StartPlayerSession");
    const QString before = Dump();
    // Most lines spoil a single argument of a command that works elsewhere. Whale is a purchase
    // segment and not an ad segment, ann has no mailed address to verify, two offers share the id
    // 1, and prizes=1,5,3 has an odd count of numbers.
    for (const QString& command : QStringList{"",
                                              "bogus",
                                              "ban",
                                              "ban nobody",
                                              "segment " + ann.id + " ad Whale",
                                              "verify " + ann.id,
                                              "pool 0",
                                              "pool nan",
                                              "set eu maybe",
                                              "set colour red",
                                              "set offers liveops_49_99;100;1",
                                              "set offers liveops_4_99;100;43",
                                              "set offers",
                                              "set offers liveops_4_99;100;1 liveops_9_49;100;2",
                                              "set offers liveops_4_99;100;1 liveops_9_99;100;1",
                                              "user-data " + ann.id + " GrabEvent_SpecialOffer liveops_120_99;100;1",
                                              "read-only " + ann.id + " permanent_special_offer liveops_5_00;100;1",
                                              "user-data " + ann.id + " GrabEvent_SpecialOffer 19.99",
                                              "read-only " + ann.id + " permanent_special_offer liveops_9_99;200",
                                              "user-data " + ann.id + " GrabEvent_FreeCoins -5000",
                                              "user-data " + ann.id + " GrabEvent_FreeCoins 0",
                                              "user-data " + ann.id + " GrabEvent_FreeCoins abc",
                                              "user-data " + ann.id + " GrabEvent_FreeCoins 2.5",
                                              "user-data " + ann.id + " GrabEvent_FreeCoins 99999999999999999999",
                                              "user-data " + ann.id + " GrabEvent_Wheel -1",
                                              "title EventID2 99",
                                              "title EventID2 -1",
                                              "title EventID2 three",
                                              "start-tournament id=1",
                                              "start-tournament mode=SNAP",
                                              "start-tournament costs=",
                                              "start-tournament minutes=0",
                                              "start-tournament prizes=3,5,3,4",
                                              "start-tournament prizes=1,5,3",
                                              "start-tournament colour=red",
                                              "start-tournament prizes=1,1,2,1,3,1,4,1,5,1,6,1,7,1,8,1,9,1,10,1"}) {
        EXPECT_FALSE(TryAdmin(command)) << qPrintable(command);
    }
    // Passed as separate words, because splitting a command line would strip the quotes from the
    // JSON.
    for (const QStringList& words : std::initializer_list<QStringList>{
             {"title", "EventID2", ""},
             {"title", "SaleConfig", "not json"},
             {"title", "SaleConfig", "[0, 1804500000000]"},
             {"title", "SaleConfig", R"({"startDate":"today","endDate":1804500000000})"},
             {"title", "SaleConfig", R"({"endDate":1804500000000})"},
         })
        EXPECT_FALSE(TryAdmin(words)) << qPrintable(words.join(' '));
    // One comparison covers both lists, so a command that reports failure after writing something
    // is caught as well.
    EXPECT_EQ(Dump(), before);
}

TEST_P(HostileInput, TheAdminTakesWhatTheGameReadsAndKeepsOtherKeysFree)
{
    // The counterpart to the refusals above, so that the checks do not grow too strict.
    // GrabEvent_FreeCoins needs a whole number from 1 up, but a key such as Notes takes any text.
    // Leaving the value out is allowed, while an empty value for EventID2 was refused.
    for (const QString& command : QStringList{
             "user-data " + ann.id + " GrabEvent_FreeCoins 1",
             "user-data " + ann.id + " GrabEvent_FreeCoins 25000",
             "user-data " + ann.id + " GrabEvent_FreeCoins",
             "user-data " + ann.id + " GrabEvent_Wheel 5000",
             "user-data " + ann.id + " LiveOps_Testgroup B",
             "user-data " + ann.id + " Notes -5000",
             "title EventID2 0",
             "title EventID2 17",
             "title EventID2",
             "title SaleConfig",
             "title Notes not-json",
         })
        EXPECT_TRUE(TryAdmin(command)) << qPrintable(command);
    EXPECT_TRUE(TryAdmin({"title", "SaleConfig", R"({"startDate":0,"endDate":1804500000000})"}));

    QString answer;
    EXPECT_FALSE(TryAdmin("user-data " + ann.id + " GrabEvent_FreeCoins -5000", &answer));
    // The operator is told the key, the rule and the rejected value. The exact wording is
    // compared, so changing the message means changing this line.
    EXPECT_EQ(answer, "GrabEvent_FreeCoins takes a whole number of coins, at least 1, not \"-5000\".\n");
}

TEST_P(HostileInput, ASchemaOfAnotherVersionIsLeftAlone)
{
    // Marks the database with a schema number that this program does not know.
    Database(database.Location()).Run("UPDATE schema_version SET version = 99");
    // The constructor itself has to throw, so that no server ever runs on such a database.
    EXPECT_THROW(Server(options, {}), StorageError);
    // Even a command that only lists players is turned away.
    EXPECT_FALSE(TryAdmin("players"));
}

} // namespace
