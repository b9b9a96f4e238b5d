/*
 * Checks how game time is taken from a server, converted to local time and read from text, and how
 * the network state drives it. The Clock fixture replaces the device clock, the HTTP transport and
 * the backend hooks with ones the test controls. Logged in, a test gets its time from
 * askBackendTime; logged out, from the canned geolocation reply. Tests then change serverUtc, the
 * login, the reachability or the reply and step the stage to see when a new request is made.
 */
#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/IpStackAPI.h"
#include "foundation/time/KXNetwork.h"
#include "foundation/time/KXTime.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"
#include "platform/time/DeviceClock.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace {

// Answers within Send itself, before it returns, and notes the URL, so a test can count requests
// and read the last address.
struct CannedWire : HttpTransport {
    void Send(const HttpRequest& request, Reply reply) override
    {
        urls << request.url.toString();
        reply(response);
    }
    HttpResponse response;
    QStringList urls;
};

// A device in New York, in summer, whose clock is three hours fast.
struct Clock : testing::Test {
    Clock()
    {
        qputenv("TZ", "America/New_York");
        // The C library takes up the changed TZ only after this call.
        tzset();
        // Read afresh on each call, so a test that moves serverUtc also moves the device clock,
        // which stays three hours ahead.
        DeviceClock::SetSource([this] { return serverUtc.AddHours(3).ToUnixMilliseconds(); });
        Settings::Set("geolocation.url", "https://geo.test");
        Http::SetTransport(wire);
        Stage::AddPersistent<KXNetwork>();
        KXTime::OnGameStarted();
        KXTime::isBackendLoggedIn = [this] { return loggedIn; };
        KXTime::askBackendTime = [this](Callback<DateTime> onUtc, Callback<QString> onError) {
            // Counts failed requests too, which is how the retry test sees its attempts.
            ++asked;
            backendFails ? onError("down") : onUtc(serverUtc);
        };
    }

    DateTime serverUtc{2025, 7, 4, 16, 5, 9};
    std::shared_ptr<CannedWire> wire = std::make_shared<CannedWire>();
    bool loggedIn = true;
    bool backendFails = false;
    int asked = 0;
};

TEST_F(Clock, FollowsTheServerOnceMeasuredAndIgnoresDaylightSaving)
{
    // Before any measurement the device is believed: 19:05 UTC by its fast clock, shown in New
    // York summer time, four hours behind.
    EXPECT_EQ(KXTime::Now().ToString(), "7/4/2025 3:05:09 PM");
    KXTime::GetServerTimeAsLocalTime();
    EXPECT_EQ(KXTime::UtcNow().ToString(), "7/4/2025 4:05:09 PM");
    // Once measured, local time is 16:05 UTC less the standard five hours, without the extra hour
    // of daylight saving.
    EXPECT_EQ(KXTime::Now().ToString(), "7/4/2025 11:05:09 AM");

    const qint64 inAMinute = (serverUtc.AddSeconds(60.9) - DateTime::UnixEpoch()).Ticks();
    // The end lies 60.9 s ahead and the fraction is dropped. Two minutes later it has passed, and
    // the result stops at 0 instead of going negative.
    EXPECT_EQ(KXTime::GetRemainingSeconds(inAMinute), 60);
    serverUtc = serverUtc.AddMinutes(2);
    EXPECT_EQ(KXTime::GetRemainingSeconds(inAMinute), 0);
}

TEST_F(Clock, IsMeasuredAgainOnRestoreButNeverBeforeTheFirstLogin)
{
    Stage::SetMinimised(true);
    Stage::SetMinimised(false);
    EXPECT_EQ(asked, 0);
    KXTime::GetServerTimeAsLocalTime();
    // The time is already known here, so the second call sends no request.
    KXTime::GetServerTimeAsLocalTime();
    EXPECT_EQ(asked, 1);

    int runs = 0;
    Stage::SetMinimised(true);
    // Asked while minimised, the callback is held until the restore has brought a new measurement,
    // then runs once.
    KXTime::CheckServerTime({NO_OWNER, [&] { ++runs; }});
    EXPECT_EQ(runs, 0);
    Stage::SetMinimised(false);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(runs, 1);
}

TEST_F(Clock, WaitsForTheNetworkAndRetriesEveryFiveSeconds)
{
    Device::SetReachable(false);
    // Gives the network state time to change before the first request is made.
    RunSeconds(1);
    KXTime::GetServerTimeAsLocalTime();
    RunSeconds(10);
    EXPECT_EQ(asked, 0);

    backendFails = true;
    Device::SetReachable(true);
    // One second to notice the network, then attempts at about 0, 5 and 10 s; the wait ends just
    // short of the fourth.
    RunSeconds(1 + 14.9);
    EXPECT_EQ(asked, 3);
    backendFails = false;
    RunSeconds(20);
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(KXTime::HasReceivedServerTime());
}

TEST_F(Clock, TakesUtcFromAGeolocationInAnotherZoneAndRefusesBadReplies)
{
    loggedIn = false;
    KXTime::GetServerTimeAsLocalTime();
    // The last body is valid JSON with a usable time but lacks gmt_offset, and is refused like the
    // empty and the unparsable ones.
    for (const char* body : {"", "<html>", R"({"time_zone":{"current_time":"2025-07-04T21:35:09+05:30"}})"}) {
        wire->response = {200, body};
        // Longer than the five seconds between attempts, so each body is tried at least once.
        RunSeconds(6);
        EXPECT_FALSE(KXTime::HasReceivedServerTime()) << body;
        EXPECT_FALSE(IpStackUTCConverter::DidGetFirstServerTime()) << body;
    }

    wire->response = {200, R"({"time_zone":{"current_time":"2025-07-04T21:35:09+05:30","gmt_offset":19800}})"};
    RunSeconds(6);
    // 21:35:09 at +05:30 is 16:05:09 UTC, and the offset of 19,800 s is stored as 05:30:00.
    EXPECT_EQ(KXTime::UtcNow().ToString(), serverUtc.ToString());
    EXPECT_EQ(Prefs::GetString("utcOffsetKey"), "05:30:00");
    EXPECT_EQ(wire->urls.last(),
              "https://geo.test/check?access_key=" + Settings::Get("geolocation.accessKey") + "&output=json");
}

TEST_F(Clock, ConvertsToTheLocationsTimeWithOneRequest)
{
    wire->response = {200, R"({"time_zone":{"current_time":"2025-07-04T11:05:09-05:00","gmt_offset":-18000}})"};
    static QStringList times;
    for (int i = 0; i < 2; ++i) {
        IpStackUTCConverter::UtcToLocalAsync(
            serverUtc, [](const ServerTimeResponse& local) { times << local.dateTime.ToString("HH:mm"); });
        RunFrames(3);
    }
    EXPECT_EQ(times.join(' '), "11:05 11:05");
    // The second conversion reuses the offset learned by the first, so the wire sees one request
    // for two results.
    EXPECT_EQ(wire->urls.size(), 1);
}

TEST_F(Clock, ReadsDatesMonthFirst)
{
    // Month first is tried before day first; 25 cannot be a month, so 25/12 is read the other way
    // round. A trailing Z means UTC and is moved to standard local time, 10:00 to 05:00.
    // Unreadable or empty text gives the first day of year 1.
    const std::pair<const char*, const char*> cases[] = {
        {"12/25/2023 10:00:00 PM", "12/25/2023 22:00:00"},
        {"25/12/2023 10:00:00", "12/25/2023 10:00:00"},
        {"03/04/2023", "03/04/2023 00:00:00"},
        {"2023-12-25T10:00:00.25Z", "12/25/2023 05:00:00"},
        {"2023-12-25 10:20.30", "12/25/2023 10:20:30"},
        {"tomorrow", "01/01/0001 00:00:00"},
        {"", "01/01/0001 00:00:00"},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(KXTime::Serialize(DateParser::Parse(text)), date) << text;

    // In a list an empty entry still gives year 1, but an unreadable one gives today's date at
    // midnight, unlike Parse.
    EXPECT_EQ(KXTime::DateTimeListToString(KXTime::StringToDateTimeList("1/2/2023,,tomorrow")),
              "01/02/2023 00:00:00,01/01/0001 00:00:00,07/04/2025 00:00:00");
}

TEST_F(Clock, GoesOfflineForGoodWhenTheAccountIsDeleted)
{
    Prefs::SetInt(PlayerPrefKeys::ACCOUNT_DELETED, 1);
    KXNetwork::ReadAccountDeleted();
    QList<bool> heard;
    KXNetwork::OnInternetStateChanged.AddListener(NO_OWNER, [&](bool reachable) { heard << reachable; });
    RunSeconds(5);
    // A single false in five seconds: the change is reported once and the state does not come
    // back.
    EXPECT_EQ(heard, QList{false});
    EXPECT_FALSE(KXNetwork::InternetReachable);
}

// Does without the Clock fixture, which adds KXNetwork before a test can set the flag; here the
// flag must be stored first, as after a restart.
TEST(KXNetwork, ADeletedAccountIsNeverOnlineAfterARestart)
{
    Prefs::SetInt(PlayerPrefKeys::ACCOUNT_DELETED, 1);
    Stage::AddPersistent<KXNetwork>();
    EXPECT_FALSE(KXNetwork::InternetReachable);
    Stage::SetMinimised(true);
    Stage::SetMinimised(false);
    EXPECT_FALSE(KXNetwork::InternetReachable);
}

} // namespace
