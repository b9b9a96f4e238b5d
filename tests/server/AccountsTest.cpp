/*
 * Checks how the server treats player accounts: logins and links, deletion, bans, saved data,
 * public profiles, segments, mailed links and reports from outside. The tests act through players
 * that carry their own id and ticket, and through operator commands that work on the same
 * database. Results are read from the replies or from a dump of all tables. Time stands still
 * until a test raises `now`, which is how tickets and grace periods run out.
 */
#include "ContractTest.h"

#include "server/accounts/Logins.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QUrl>

#include <future>

using namespace server;

namespace {

class Accounts : public ContractTest {
protected:
    // An empty key list asks for all the data that the player may write. Keys set by the operator
    // as read-only are not among it.
    static QJsonObject UserData(TestPlayer& player, const QJsonArray& keys = {})
    {
        return player.Client("GetUserData", {{"keys", keys}}).Json();
    }

    // The server merges this into the stored data: keys that are not named stay as they are, and a
    // null removes its key.
    static Reply Save(TestPlayer& player, const QJsonObject& data)
    {
        return player.Client("UpdateUserData", {{"data", data}});
    }

    // section() drops the separator, so "/verify" is put back in front of what follows its last
    // occurrence. This relies on the newest mail being printed last with nothing after its link.
    QString LatestLink() { return "/verify" + Admin("outbox").trimmed().section("/verify", -1); }
};
ON_BOTH_DATABASES(Accounts);

TEST_P(Accounts, ADeviceIsProvenByItsSecretAndNoSecretIsStored)
{
    TestPlayer ann = LoggedIn("ann");
    // "Player #" has 8 characters, so a total of 20 means an id of exactly 12.
    EXPECT_EQ(QString("Player #" + ann.id).size(), 20);
    EXPECT_THAT(ann.Client("GetAccountInfo").Json(),
                Holds({{"created", START}, {"displayName", ""}, {"avatarUrl", ""}}));
    // This is a new player object with the same device name, so only the server can connect it
    // with the first account.
    EXPECT_EQ(LoggedIn("ann").id, ann.id);

    QJsonObject stolenId = ann.DeviceProof();
    stolenId["deviceSecret"] = QString(32, 'x');
    // A known device id with the wrong secret is no error. It leads to a different account, so the
    // id alone does not open ann's.
    const Reply thief = ann.Client("LoginWithAndroidDeviceID", stolenId);
    EXPECT_EQ(thief.Error(), "");
    EXPECT_NE(thief["playFabId"], ann.id);

    const QString stored = Dump();
    // Finding the id shows that the dump does cover the account, which gives the two absences
    // below their meaning.
    EXPECT_TRUE(stored.contains(ann.id));
    EXPECT_FALSE(stored.contains(ann.ticket));
    EXPECT_FALSE(stored.contains("secret-ann"));

    // The clock has not moved since the login, so the ticket is now exactly one day old and has
    // just stopped working. A new login replaces it.
    now += DAY;
    EXPECT_THAT(ann.Client("GetTime").Json(), Holds({{"code", 1074}, {"codeName", "NotAuthenticated"}}));
    ann.LogIn();
    EXPECT_EQ(ann.Client("GetTime")["time"], START + DAY);
}

TEST_P(Accounts, SwitchingToASocialAccountMovesTheDeviceAndKeepsTheOldData)
{
    TestPlayer phone = LoggedIn("phone");
    TestPlayer tablet = LoggedIn("tablet");
    const QString oldId = tablet.id;
    Save(tablet, {{"data", "tablet's"}});

    EXPECT_EQ(phone.Client("LinkFacebookAccount", TestPlayer::SocialToken("77")).Error(), "");
    // Linking the same identity again succeeds, so a repeated request does no harm. A second
    // Facebook identity on the same account is refused with 1011.
    EXPECT_EQ(phone.Client("LinkFacebookAccount", TestPlayer::SocialToken("77")).Error(), "");
    EXPECT_EQ(phone.Client("LinkFacebookAccount", TestPlayer::SocialToken("78"))["code"], 1011);
    EXPECT_EQ(phone.Client("LinkApple", {{"token", ""}})["code"], 1326);
    // Identity 77 already belongs to the phone's account, so the tablet can reach it only by
    // logging in with it, not by linking it.
    EXPECT_EQ(tablet.Client("LinkFacebookAccount", TestPlayer::SocialToken("77"))["code"], 1012);
    // The phone's player has no tie to the tablet's old account yet and may not deactivate it.
    EXPECT_EQ(phone.Function("DeactivateAbandonedAccount", {{"playerID", oldId}}).Error(), "NotAuthorized");

    // The game sends the deactivation and the link together, so either may come first.
    tablet.LogInWithFacebook("77");
    EXPECT_EQ(tablet.id, phone.id);
    EXPECT_EQ(tablet.Function("DeactivateAbandonedAccount", {{"playerID", oldId}}).Error(), "");
    EXPECT_EQ(tablet.Client("LinkAndroidDeviceID", tablet.DeviceProof()).Error(), "");
    // The tablet's device has moved to the new account by now, yet its claim on the old one still
    // holds. It ends within the hour, as the next check shows.
    EXPECT_EQ(tablet.Function("DeactivateAbandonedAccount", {{"playerID", oldId}}).Error(), "");
    now += HOUR;
    EXPECT_EQ(tablet.Function("DeactivateAbandonedAccount", {{"playerID", oldId}}).Error(), "NotAuthorized");

    EXPECT_EQ(LoggedIn("tablet").id, phone.id);
    EXPECT_TRUE(Admin("players").contains("abandoned"));
    // Abandoning an account marks it but keeps its saved data for the operator.
    EXPECT_TRUE(Admin("player " + oldId).contains("tablet's"));
}

TEST_P(Accounts, DeletingErasesTheDataAndUnlinksOneIdentityAtATime)
{
    TestPlayer ann = LoggedIn("ann");
    // The tablet never logs in here. Only its proof is used, which gives ann's account a second
    // Android device.
    ann.Client("LinkAndroidDeviceID", TestPlayer(server.Url(), "tablet").DeviceProof());
    ann.Client("AddOrUpdateContactEmail", {{"emailAddress", "private@example.org"}});
    Save(ann, {{"data", "private"}});

    EXPECT_EQ(ann.Function("SetDeleteAccountFlag", {{"playerID", ann.id}}).Error(), "");
    // The ticket from before the deletion and a fresh login from the same device both get 1322.
    EXPECT_EQ(Save(ann, {{"data", "private"}})["code"], 1322);
    EXPECT_EQ(TestPlayer(server.Url(), "ann").LogIn()["code"], 1322);
    // The word stands in the mail address as well as in the saved data, so one search covers both.
    EXPECT_FALSE(Dump().contains("private"));

    // Two Android devices are linked, so two calls remove one each and the third finds none.
    // Unlinking has to go on working after the deletion, although saving does not.
    for (const char* expected : {"", "", "AccountNotLinked"})
        EXPECT_EQ(ann.Client("Unlink", {{"kind", "android"}}).Error(), expected);
    EXPECT_EQ(ann.Client("Unlink", {{"kind", "ios"}}).Error(), "AccountNotLinked");
    // Once its link is gone, the device starts a new account instead of meeting the deleted one.
    EXPECT_NE(LoggedIn("ann").id, ann.id);
}

TEST_P(Accounts, ASaveThatWaitedBehindTheDeletionIsNotStored)
{
    TestPlayer ann = LoggedIn("ann");
    Database db(database.Location());
    // Declared outside the transaction, because the save can finish only after the lock is
    // released. Waiting inside for its result would block both sides.
    std::future<Reply> save;
    db.Write([&] {
        // The save gets past the ticket check while the account still looks alive, then waits for
        // this lock. It has to look at the deletion again once it holds the lock, or it would put
        // erased data back.
        LockPlayer(db, ann.id);
        db.Run("UPDATE players SET deleted = 1 WHERE id = ?", ann.id);
        save = std::async(std::launch::async, [&] { return Save(ann, {{"data", "private"}}); });
        // Time for its ticket to be accepted.
        save.wait_for(std::chrono::milliseconds(300));
    });
    EXPECT_EQ(save.get().Error(), "AccountDeleted");
    EXPECT_FALSE(Dump().contains("private"));
}

TEST_P(Accounts, ABanStopsLoginsAndCallsUntilItIsLifted)
{
    TestPlayer ann = LoggedIn("ann");
    ann.Function("StartPlayerSession");
    Admin("ban " + ann.id);
    // The ban takes effect on the ticket that ann already holds, not just at her next login.
    EXPECT_EQ(ann.Client("GetTitleData")["code"], 1002);
    // A deleted account may still unlink its devices, but a banned one may not.
    EXPECT_EQ(ann.Client("Unlink", {{"kind", "android"}})["code"], 1002);
    EXPECT_EQ(ann.LogIn()["code"], 1002);
    // Bob has started no session and ann is banned, so nobody is left to be listed.
    EXPECT_EQ(LoggedIn("bob").Client("GetLeaderboard", TestPlayer::Board(1, 50))["leaderboard"], QJsonArray());
    Admin("unban " + ann.id);
    EXPECT_EQ(ann.LogIn().Error(), "");
}

TEST_P(Accounts, UserDataMergesAndEveryWriteRaisesItsVersion)
{
    TestPlayer ann = LoggedIn("ann");
    EXPECT_THAT(UserData(ann), Holds({{"data", QJsonObject()}, {"dataVersion", 0}}));

    // Mixes the separators of the game's save, a quote, SQL, a backslash, both placeholder styles
    // and an emoji. All of it must come back unchanged on either database.
    const QString awkward = "coins§1#'); DROP TABLE players; -- \\ ? $1 😀";
    // The version counts writes, not keys: three keys raise it by one, and so does removing one.
    EXPECT_EQ(Save(ann, {{"data", awkward}, {"empty", ""}, {"gone", "1"}})["dataVersion"], 1);
    EXPECT_EQ(Save(ann, {{"gone", QJsonValue::Null}})["dataVersion"], 2);
    // The operator's write to the player's data is the third one counted. The read-only write
    // after it leaves this version at 3.
    Admin("user-data " + ann.id + " GrabEvent_Wheel 5000");
    Admin("read-only " + ann.id + " permanent_special_offer liveops_9_99;200;8");

    // An empty string is a value and stays, while "gone" was removed by the null.
    const QJsonObject all{{"data", awkward}, {"empty", ""}, {"GrabEvent_Wheel", "5000"}};
    EXPECT_THAT(UserData(ann), Holds({{"data", all}, {"dataVersion", 3}}));
    EXPECT_EQ(UserData(ann, {"empty", "permanent_special_offer"}).value("data"), QJsonObject({{"empty", ""}}));
    // The player may use the same key in their own data, but that never reaches the read-only
    // copy.
    Save(ann, {{"permanent_special_offer", "forged"}});
    EXPECT_EQ(ann.Client("GetUserReadOnlyData")["data"],
              QJsonObject({{"permanent_special_offer", "liveops_9_99;200;8"}}));

    QJsonObject flood;
    for (int i = 0; i < 64; ++i)
        flood[QString::number(i)] = "x";
    const QJsonObject before = UserData(ann);
    // A save with this many keys is refused as a whole. Comparing the full reply shows that the
    // version did not rise either.
    EXPECT_EQ(Save(ann, flood).Error(), "InvalidParams");
    EXPECT_EQ(UserData(ann), before);
}

TEST_P(Accounts, OthersSeeOnlyThePublicProfileReadFromTheSave)
{
    TestPlayer ann = LoggedIn("ann");
    TestPlayer bob = LoggedIn("bob");
    // Names are trimmed and need not be unique. The name "a" below is refused because it is a
    // single character once trimmed.
    for (TestPlayer* player : {&ann, &bob})
        EXPECT_EQ(player->Client("UpdateUserTitleDisplayName", {{"displayName", " Twin "}})["displayName"], "Twin");
    EXPECT_EQ(ann.Client("UpdateUserTitleDisplayName", {{"displayName", "  a "}}).Error(), "InvalidParams");
    ann.Client("UpdateAvatarUrl", {{"avatarUrl", "7"}});
    ann.Client("LinkFacebookAccount", TestPlayer::SocialToken("4711"));
    // The save is one string of name§value pairs, each ended by #. Hands of the four kinds add up
    // to 100 + 20 + 3 + 4000 = 4123 games. The rank "1,204" is read as 1204, -5 becomes 0, and
    // "broken" is skipped because it has no value.
    Save(ann, {{"data", "USER_EMAIL§a@b.se#SingleHandsPlayed§100#TripleHandsPlayed§20#FiveHandsPlayed§3#"
                        "TenHandsPlayed§4000#MegaJackpotsWon§2#TournamentHighestRank§1,204#broken#"
                        "TournamentTop100Reached§-5#GOALS_COMPLETED§9#ModesPlayedList§5,6#"}});

    // The whole object is compared, so any further member, such as the mail address in the save,
    // would fail the test. The list of modes is filled up with zeros to 40 entries.
    const QJsonObject expected{
        {"facebookID", "4711"},
        {"displayName", "Twin"},
        {"avatarID", "7"},
        {"creationDate", "2027-03-07T12:00:00Z"},
        {"countryCode", "SE"},
        {"gamesPlayed", 4123},
        {"megaJackpotsWon", 2},
        {"tournamentHighestRank", 1204},
        {"tournamentTop100Reached", 0},
        {"goalsCompleted", 9},
        {"modesPlayedList", "5,6" + QString(",0").repeated(38)},
    };
    EXPECT_EQ(bob.Result("GetPlayerData", {{"playerID", ann.id}}), expected);
    EXPECT_EQ(bob.Function("GetPlayerData", {{"playerID", "nobody"}}).Error(), "AccountNotFound");
}

TEST_P(Accounts, ANameThatWouldTurnOtherPlayersLinesAroundIsRefused)
{
    TestPlayer ann = LoggedIn("ann");
    ann.Client("UpdateUserTitleDisplayName", {{"displayName", "Ann"}});
    // The direction controls, the line and paragraph separators, and a control character.
    for (const char16_t steering :
         std::u16string_view(u"\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069\u2028\u2029\u0085")) {
        // With U+202E in the middle, this name would be drawn as "Annadmin".
        const QString name = QString("Ann") + QChar(steering) + "nimda";
        EXPECT_EQ(ann.Client("UpdateUserTitleDisplayName", {{"displayName", name}}).Error(), "InvalidParams")
            << int(steering);
        // Winner names are set by a call of their own, so the same rule has to hold there.
        EXPECT_EQ(ann.Serverless("ChangeWinnerName", {{"newName", name}}).Error(), "InvalidParams") << int(steering);
    }
    // The name set at the start is still there, so no refused attempt was stored.
    EXPECT_EQ(ann.Client("GetAccountInfo")["displayName"], "Ann");

    // Letters of other scripts, also those written from right to left, and emoji make a name like any other.
    for (const QString name : {"Zoë", "Strauß", "山田太郎", "Ann 😀", "Ann עדן"}) {
        EXPECT_EQ(ann.Client("UpdateUserTitleDisplayName", {{"displayName", name}})["displayName"], name);
        EXPECT_EQ(ann.Serverless("ChangeWinnerName", {{"newName", name}}).Error(), "") << qPrintable(name);
    }
}

TEST_P(Accounts, SegmentsFollowVideosAndPurchasesUnlessPinned)
{
    TestPlayer ann = LoggedIn("ann");
    const auto segments = [&] {
        return ann.Result("GetAdSegment")["segment"].toString() + ' ' +
               ann.Result("GetPurchaseSegment")["segment"].toString();
    };
    EXPECT_EQ(segments(), "NonEngagedUser NonSpender");

    // The lower counts of videos sent later do not undo the first 15. MultipleDevices goes from 17
    // to 7 to 2 and keeps the last value. The purchase arrives three times under one transaction
    // id, as a repeated report would.
    for (const int value : {15, 5, 0}) {
        const QJsonObject statistics{{"LifetimeRewardedAdsWatched", value}, {"MultipleDevices", value + 2}};
        ann.Client("UpdatePlayerStatistics", {{"statistics", statistics}});
        ann.Client("ReportSandboxPurchase", {{"transactionId", "one"}, {"productId", "pack3"}, {"priceCents", 999}});
    }
    EXPECT_EQ(segments(), "EngagedUser MiniMinnow");
    EXPECT_TRUE(Admin("player " + ann.id).contains("MultipleDevices = 2\n"));
    // A player cannot report a leaderboard value as one of their statistics.
    EXPECT_EQ(
        ann.Client("UpdatePlayerStatistics", {{"statistics", QJsonObject{{"TournamentLeaderboard1", 9}}}}).Error(),
        "InvalidParams");

    Admin("segment " + ann.id + " purchase Whale");
    Admin("segment " + ann.id + " ad AdWhale");
    EXPECT_EQ(segments(), "AdWhale Whale");
    // "auto" lifts the pin on the purchase segment alone, and the value earned by the purchase
    // shows again.
    Admin("segment " + ann.id + " purchase auto");
    EXPECT_EQ(segments(), "AdWhale MiniMinnow");
}

TEST_P(Accounts, TheMailedLinkVerifiesTheAddressAndPaysOnce)
{
    TestPlayer ann = LoggedIn("ann");
    const QJsonObject address{{"emailAddress", "ann@example.org"}};
    const auto askForMail = [&] {
        // Without this step all mails would carry the same time, because the clock does not move
        // by itself.
        now += SECOND;
        ann.Client("AddOrUpdateContactEmail", address);
        return LatestLink();
    };
    const auto state = [&] { return ann.Function("GetUserSubscriptionState", address)["result"]; };
    const auto gift = [&] { return UserData(ann).value("data")["GrabEvent_EmailCoins"].toString(); };
    Admin("title EmailCollectionCoins 75.0");

    // The second mail replaces the link of the first, which then gets 400 and leaves the address
    // unconfirmed.
    const QString replacedLink = askForMail();
    const QString link = askForMail();
    EXPECT_EQ(ann.Get(replacedLink).status, 400);
    EXPECT_EQ(state(), "NotFound");
    EXPECT_EQ(ann.Get(link).status, 200);
    // The title value is the text "75.0", but the gift is written as a whole number.
    EXPECT_EQ(gift(), "75");
    EXPECT_EQ(state(), "Subscribed");
    EXPECT_EQ(ann.Client("GetPlayerProfile")["contactEmailAddresses"][0]["verified"], true);
    // Another player who asks about ann's address learns nothing of her subscription.
    EXPECT_EQ(LoggedIn("bob").Function("GetUserSubscriptionState", address)["result"], "NotFound");

    // Removes the gift, as if it had been collected, so that a second payment would show up below.
    Save(ann, {{"GrabEvent_EmailCoins", QJsonValue::Null}});
    Admin("unsubscribe " + ann.id);
    EXPECT_EQ(state(), "Unsubscribed");
    ann.Get(askForMail());
    EXPECT_EQ(state(), "Subscribed");
    // Confirming the address again renews the subscription but pays nothing more.
    EXPECT_EQ(gift(), "");

    // The testers' panel resets the guard.
    Save(ann, {{"ReceivedEmailBonus", "0"}});
    ann.Get(askForMail());
    EXPECT_EQ(gift(), "75");
}

TEST_P(Accounts, OnlyASandboxTakesTheWordOfASignInOrAStore)
{
    // Shares the fixture's database and clock but leaves out the third option, which makes the
    // fixture's server a sandbox.
    const Server strict({options.database, options.clock}, {});
    TestPlayer ann(strict.Url(), "ann");
    EXPECT_EQ(ann.LogInWithFacebook("77").Error(), "SandboxOnly");
    // A device login rests on the device's own secret and not on another service's word, so it
    // works here too.
    EXPECT_EQ(ann.LogIn().Error(), "");
    EXPECT_EQ(ann.Client("LinkApple", TestPlayer::SocialToken("77")).Error(), "SandboxOnly");
    EXPECT_EQ(
        ann.Client("ReportSandboxPurchase", {{"transactionId", "1"}, {"productId", "p"}, {"priceCents", 9}}).Error(),
        "SandboxOnly");
}

TEST_P(Accounts, TitleDataOffersAndLocationFollowTheOperator)
{
    TestPlayer ann = LoggedIn("ann");
    Admin("title EventID2 3");
    // The first two values were never set here, so they are defaults. The operator's value stands
    // beside them.
    EXPECT_THAT(ann.Client("GetTitleData")["data"].toObject(),
                Holds({{"AwsJackpotResetAmount", "500000"}, {"JackpotQualifierIndex", "4"}, {"EventID2", "3"}}));

    // The third field of an offer is its id, here 1 and 64. After 1 comes 64, after 64 the list
    // starts again, and an unknown id such as 9 gets the first offer.
    Admin("set offers liveops_4_99;100;1 liveops_49_99;300;64;48");
    for (const auto& [old, next] :
         {std::pair{1, "liveops_49_99;300;64;48"}, {64, "liveops_4_99;100;1"}, {9, "liveops_4_99;100;1"}})
        EXPECT_EQ(ann.Function("GetNextLiveOpsOffer", {{"oldOfferID", old}})["result"], next);

    EXPECT_EQ(ann.Get("/check")["location"]["is_eu"], false);
    Admin("set eu yes");
    Admin("set time-zone America/New_York");
    const Reply location = ann.Get("/check?access_key=0&output=json");
    EXPECT_EQ(location["location"]["is_eu"], true);
    // Noon UTC on this March day is 07:00 in New York, where summer time has not begun: -5 hours
    // are -18000 seconds.
    EXPECT_THAT(location["time_zone"].toObject(),
                Holds({{"current_time", "2027-03-07T07:00:00-05:00"}, {"gmt_offset", -18000}}));
}

TEST_P(Accounts, TrackingIsKeptOnlyUnderAGoodSignature)
{
    TestPlayer ann(server.Url(), "ann");
    const QString report = "/vestralGames.php?email=a%2Bb%40c.se&game_type=1&facebookID=77&name=Ann+Lee&time=5&sig=";
    // The signed text joins each name with its decoded value in alphabetical order, leaves out
    // sig, and ends with "skey" and the key. %2B is decoded to a plus and the plus in the name to
    // a blank.
    const QByteArray signedText = "emaila+b@c.sefacebookID77game_type1nameAnn Leetime5skeyKEY";
    const QString signature = QCryptographicHash::hash(signedText, QCryptographicHash::Md5).toHex();

    EXPECT_EQ(ann.Get(report + signature).status, 200);
    Admin("set tracking-key KEY");
    EXPECT_EQ(ann.Get(report + QString(32, '0')).status, 403);
    // This also covers the first report, which was answered with 200 before any key was set but
    // was not stored.
    EXPECT_FALSE(Dump().contains("Ann Lee"));
    EXPECT_EQ(ann.Get(report + signature).status, 200);
    EXPECT_TRUE(Dump().contains("77|Ann Lee|a+b@c.se"));
}

TEST_P(Accounts, TheAppleRevocationStandInHoldsTheClientToItsIdAndSecret)
{
    TestPlayer game(server.Url(), "ann");
    // The token is JSON text, so it has to be percent-encoded to travel as one field of the form.
    const QString token = QUrl::toPercentEncoding(QJsonDocument(TestPlayer::SocialToken("apple-7")).toJson());
    const auto revoke = [&](const QString& id, const QString& secret, const QString& sentToken) {
        return game.Send("/auth/revoke",
                         ("client_id=" + id + "&client_secret=" + secret + "&token=" + sentToken).toUtf8());
    };

    // While the title data publishes no secret, no client is taken for the game.
    EXPECT_EQ(revoke("com.tindrel.felmarsh", "", token).status, 400);
    EXPECT_EQ(revoke("com.tindrel.felmarsh", "jwt", token)["error"], "invalid_client");

    // The plus is there on purpose: in a form body it stands for a blank unless it is sent as %2B.
    Admin("title AppleJWT jwt+1");
    const Reply good = revoke("com.tindrel.felmarsh", "jwt%2B1", token);
    EXPECT_EQ(good.status, 200);
    EXPECT_EQ(good.body, "");

    const std::tuple<QString, QString, QString, int, const char*> refused[] = {
        {"com.tindrel.felmarsh", "jwt+1", token, 401, "invalid_client"}, // a blank where the secret has a plus
        {"com.tindrel.felmarsh", "jwt%2B2", token, 401, "invalid_client"},
        {"com.tindrel.other", "jwt%2B1", token, 401, "invalid_client"},
        {"com.tindrel.felmarsh", "jwt%2B1", "", 400, "invalid_request"},
    };
    for (const auto& [id, secret, sentToken, status, error] : refused) {
        const Reply reply = revoke(id, secret, sentToken);
        EXPECT_EQ(reply.status, status) << id.toStdString() << ' ' << secret.toStdString();
        EXPECT_EQ(reply["error"], error) << id.toStdString() << ' ' << secret.toStdString();
    }

    // The operator's client id takes the place of the default, so the default is refused from here
    // on.
    Admin("set apple-client-id com.tindrel.other");
    EXPECT_EQ(revoke("com.tindrel.other", "jwt%2B1", token).status, 200);
    EXPECT_EQ(revoke("com.tindrel.felmarsh", "jwt%2B1", token).status, 401);
}

} // namespace
