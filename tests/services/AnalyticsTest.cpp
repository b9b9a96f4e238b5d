/*
 * Checks which events reach the attribution and analytics services, depending on provider, device,
 * consent and a failed startup check. Tests prepare stored settings and faults before Start, track
 * events, and then read the sandbox's record of what was sent. The last two tests cover the stored
 * list of recent bets and the size of the log files.
 */
#include "ServicesFixture.h"
#include "platform/storage/Profile.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/analytics/FirebaseInitializer.h"

#include <QFileInfo>

namespace {

using Analytics = ServicesFixture;

TEST_F(Analytics, EventsAreEchoedUnderTheirStoredNames)
{
    // Read before Start, which replaces the token on FireOS.
    const QString defaultToken = Adjust::HANDS_PLAYED_JACKS_OR_BETTER;
    Start(DeviceKind::FireOS);
    EXPECT_NE(Adjust::HANDS_PLAYED_JACKS_OR_BETTER, defaultToken);

    // Names must match letter for letter, including "trible" and the trailing underscore. An empty
    // name means that the event has no echo.
    const std::pair<QString, QString> echoes[] = {
        {Adjust::HANDS_PLAYED_DOUBLE_BONUS_POKER, "hands_played_double_bonus_poker"},
        {Adjust::MULTI_HANDS_PLAYED_TRIPLE_DEUCES_WILD, "multi_hands_played_trible_deuces_wild"},
        {Adjust::MULTI_HANDS_PLAYED_DOUBLE_BONUS_POKER, "multi_hands_played_double_bonus_"},
        {Adjust::NOTIFICATIONS_PERMISSION_OFF, "notifications_permissions_off"},
        {Adjust::VIDEOS_INITIATED, ""},
    };
    for (const auto& [token, echo] : echoes) {
        SVB::analytics.TrackEvent(token);
        EXPECT_EQ(Told("attribution", token), (QList{QJsonObject{{"os", "amazon"}, {"deleteUser", "false"}}}));
        // An echo is recorded after the attribution entry. Without one, the attribution entry
        // itself is last and carries the token as its name.
        EXPECT_EQ(record.last().name, echo.isEmpty() ? token : echo);
    }
    EXPECT_THROW(SVB::analytics.TrackEvent(""), std::invalid_argument);
}

TEST_F(Analytics, OnlyTheAttributionProviderSendsAnything)
{
    using Provider = AnalyticsProvider::ServiceProvider;
    Start();
    for (const Provider provider : {Provider::Debug, Provider::GameAnalytics, Provider::EngineAnalytics}) {
        SVB::analytics.Init({provider});
        // Drops what Init may have recorded, so that the check covers tracking alone.
        record.clear();
        SVB::analytics.TrackEvent(Adjust::HANDS_PLAYED_JACKS_OR_BETTER);
        SVB::analytics.TrackEvent(Adjust::BONUS_COLLECTED, 5);
        EXPECT_TRUE(record.isEmpty());
    }
    SVB::analytics.Init({Provider::Adjust});
    SVB::analytics.TrackEvent(Adjust::BONUS_COLLECTED, 5);
    EXPECT_EQ(Told("attribution", Adjust::BONUS_COLLECTED).size(), 1);
    EXPECT_EQ(Told("analytics", "bonus_collected").size(), 1);
}

TEST_F(Analytics, AfterAFailedCheckOnlyAttributionGoes)
{
    // Set before Start, because the check happens during startup.
    Sandbox::faults = {Sandbox::Fault::Analytics};
    Start();
    EXPECT_TRUE(FirebaseInitializer::hasFailed);
    EXPECT_FALSE(FirebaseInitializer::isInitialized);
    record.clear();
    SVB::analytics.TrackEvent(Adjust::BONUS_COLLECTED);
    SVB::notifications.ScheduleNotification(GameNotification::GiftReady, 5);
    // Both calls together leave one entry: there is no echo, and the scheduled notification adds
    // nothing.
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(record[0].service, "attribution");
}

TEST_F(Analytics, ARefusalStopsCollection)
{
    Prefs::SetString("PrivacyConsentGiven", "ConsentGivenNo");
    Start();
    FirebaseEventCreator::LogEvent("goals");
    EXPECT_TRUE(Told("analytics", "goals").isEmpty());
}

// The stored refusal is the same as in the test before; only the device differs.
TEST_F(Analytics, FireOSCollectsWhateverTheAnswer)
{
    Prefs::SetString("PrivacyConsentGiven", "ConsentGivenNo");
    Start(DeviceKind::FireOS);
    FirebaseEventCreator::LogEvent("goals");
    EXPECT_EQ(Told("analytics", "goals").size(), 1);
}

TEST_F(Analytics, TheAverageBetIsOfTheLastHundredThatCanBeRead)
{
    // None of the three parts is a usable number, so the average falls back to 0.1. Unreadable
    // coins count as none, which leaves no hands.
    Prefs::SetString("Last100Bets", "x,,NaN");
    Prefs::SetString("coins", "lots");
    EXPECT_EQ(FirebaseEventCreator::GetAvgBetLast100Hands(), 0.1);
    EXPECT_EQ(FirebaseEventCreator::HandsRemaining(), 0);
    FirebaseEventCreator::SetAvgBetLast100Hands(250);
    // Storing a bet also drops the unreadable parts.
    EXPECT_EQ(Prefs::GetString("Last100Bets"), "250");
    // The hundredth 5 pushes out the 250. Were it still counted, the average would be 750 / 101,
    // about 7.4.
    for (int deal = 0; deal < 100; ++deal)
        FirebaseEventCreator::SetAvgBetLast100Hands(5);
    EXPECT_EQ(FirebaseEventCreator::GetAvgBetLast100Hands(), 5);
}

TEST_F(Analytics, TheLogFileIsBounded)
{
    // Writes at least 1,000,000 characters, more than the 524,288 bytes that two full files may
    // hold, so old lines must be dropped.
    for (int line = 0; line < 1000; ++line)
        Sandbox::Record("breadcrumb", QString(1000, 'x'));
    for (const char* name : {"services.log", "services.log.1"}) {
        EXPECT_GT(QFileInfo(Profile::Path(name)).size(), 0);
        EXPECT_LE(QFileInfo(Profile::Path(name)).size(), 256 * 1024);
    }
}

} // namespace
