/*
 * Checks how preferences are packed into one text and restored, which save wins when device and
 * cloud differ, and how entries in a list of devices age. The three parts share no state here; the
 * first works on the preferences, the others on values built in the test.
 */
#include "backend/save/ConflictRule.h"
#include "backend/save/DeviceIDLoginList.h"
#include "backend/save/SaveBlob.h"
#include "platform/storage/Prefs.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveBlob, CarriesEveryKeyWithItsType)
{
    Prefs::SetString("coins", "12345.5");
    Prefs::SetInt("coinsPerBet", 25);
    Prefs::SetString("GOALS", "cut#here");
    Prefs::SetInt("Bet", 5);
    const QString blob = SaveBlob::FromPreferences();
    // Keys that were not set are written too, here as an empty text and as 0.
    EXPECT_TRUE(blob.startsWith("PrivacyConsentGiven§#"));
    EXPECT_TRUE(blob.endsWith("#HorizontalScrollSnap0§0#"));
    EXPECT_EQ(SaveBlob::Parse(blob).size(), 125);

    Prefs::DeleteAll();
    // The added entries are an empty key, a text where a number belongs and a key the blob did not
    // have. The # inside GOALS ends that entry early, so only "cut" returns; Bet is not in the
    // blob and stays deleted.
    SaveBlob::IntoPreferences(blob + "§5#GameSpeed§fast#Unknown§7");
    EXPECT_EQ(Prefs::GetString("coins"), "12345.5");
    EXPECT_EQ(Prefs::GetInt("coinsPerBet"), 25);
    EXPECT_EQ(Prefs::GetString("GOALS"), "cut");
    EXPECT_EQ(Prefs::GetInt("GameSpeed", -1), 0);
    EXPECT_EQ(Prefs::GetInt("Unknown"), 7);
    EXPECT_FALSE(Prefs::HasKey("Bet"));
}

TEST(ConflictRule, DecidesInItsOrder)
{
    using enum SaveVerdict::Choice;
    const QString noon = "3/7/2025 12:00:00 PM";
    const QString earlier = "3/7/2025 11:59:29 AM";
    const QString slightlyEarlier = "3/7/2025 11:59:30 AM";
    // A new install adopts the cloud even after an account change, but an unsaved purchase comes
    // before that. In the last two rows the cloud is 31 and 30 seconds behind noon: the first
    // makes the player choose, the second is still tolerated.
    const struct {
        const char* name;
        SaveSituation situation;
        SaveVerdict::Choice expected;
    } cases[] = {
        {"new install", {0, 4}, AdoptCloud},
        {"new install, other account", {.cloudVersion = 4, .accountChanged = true}, AdoptCloud},
        {"new install, purchase made", {.cloudVersion = 4, .unsavedPurchase = true}, AskPlayer},
        {"first upload unconfirmed", {.cloudVersion = 1, .sameDevice = true, .lastUpload = -1}, KeepLocal},
        {"other account", {.localVersion = 9, .cloudVersion = 4, .accountChanged = true}, AskPlayer},
        {"up to date", {4, 4}, KeepLocal},
        {"other device, at the start", {3, 4, noon, earlier, false, 1}, AdoptCloud},
        {"other device, while playing", {3, 4, noon, noon, false, 1, false, true}, AskPlayer},
        {"other device, upload unconfirmed", {3, 4, earlier, noon, false, -1}, AskPlayer},
        {"other device, same time", {3, 4, noon, noon, false, -1}, KeepLocal},
        {"other device, no times", {3, 4, "", "", false, -1}, AskPlayer},
        {"own upload's answer lost", {3, 4, earlier, noon, true, -1, false, true}, KeepLocal},
        {"older cloud, first start", {3, 4, noon, earlier, false, 1, false, false, true}, AskPlayer},
        {"cloud within tolerance", {3, 4, noon, slightlyEarlier, false, 1, false, false, true}, AdoptCloud},
    };
    for (const auto& each : cases)
        EXPECT_EQ(DecideSave(each.situation).choice, each.expected) << each.name;
}

TEST(DeviceList, KeepsThirtyAndKnowsWhoPlaysOnSeveral)
{
    const DateTime then(2025, 3, 7, 12);
    DeviceIDLoginList list;
    for (int device = 0; device <= 30; ++device)
        list.Add(QString::number(device), then);
    list = DeviceIDLoginList::FromJSON(list.ToJSON()).value();
    // Device 0 fell out as the thirty-first. Adding 30 again renews its entry instead of appending
    // one, so 1 stays first. The others count for exactly seven days after they were seen; 30's
    // own, younger entry does not make it cross-device.
    list.Add("30", then.AddDays(1));

    EXPECT_EQ(list.deviceIDs.size(), 30);
    EXPECT_EQ(list.deviceIDs.first().deviceID, "1");
    EXPECT_TRUE(list.IsCrossDevice("30", then.AddDays(7)));
    EXPECT_FALSE(list.IsCrossDevice("30", then.AddDays(7).AddSeconds(1)));
    EXPECT_FALSE(DeviceIDLoginList::FromJSON("{broken"));
}

} // namespace
