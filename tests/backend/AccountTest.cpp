/*
 * Checks name filtering, address recognition and the timing of a copy button. The first three
 * tests compare verdicts on sample texts; the last drives one button through two showings on the
 * test's clock, so each of its steps depends on the time already run.
 */
#include "backend/account/BadWordFilter.h"
#include "backend/account/TapToCopyButton.h"
#include "backend/email/EditEmail.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace {

TEST(BadWordFilter, SeesThroughDisguises)
{
    for (const char* name :
         {"BigBitch", "s h i t", "f.u.c.k_you", "b1tch", "Holy shit!", "Arsch-Loch", "SCHEIßE", "Möse"})
        EXPECT_TRUE(BadWordFilter::RejectsName(name)) << name;
}

TEST(BadWordFilter, LeavesHarmlessNamesAlone)
{
    for (const char* name :
         {"Cassandra", "Hancock", "Scunthorpe", "Marschall", "Grape Essex", "Player #4A551F0C", "Zoë", ""})
        EXPECT_FALSE(BadWordFilter::RejectsName(name)) << name;
}

TEST(EditEmail, TellsAddressesFromOtherTexts)
{
    for (const char* address : {"a@b.co", "first.last+tag@mail.example.info", "o'hara@10.0.0.1", "zoë@example.org"})
        EXPECT_TRUE(EditEmail::IsValidEmail(address)) << address;
    for (const char* text : {"", "your email", "a@b.museum", "a..b@c.de", "a@b", "a b@c.de", "a@b.co\n", "a@1.2.3"})
        EXPECT_FALSE(EditEmail::IsValidEmail(text)) << text;
}

TEST(TapToCopyButton, StaysFiveSecondsOrThreeAfterACopy)
{
    Prefs::SetString("PlayFabID", "4A551F0C");
    auto* button = qobject_cast<TapToCopyButton*>(LoadQml("import Felmarsh.Backend\nTapToCopyButtonView {}"));
    button->PlayfabIdPressed();
    RunSeconds(4.9);
    button->CopyToClipboardButtonPressed();
    EXPECT_EQ(Device::Clipboard(), "4A551F0C");
    // The copy at 4.9 seconds moves the end to 7.9. This press, at 7.8, must not move it again:
    // the button would then last to 10.8, but it is gone at 8.0.
    RunSeconds(2.9);
    button->CopyToClipboardButtonPressed();
    EXPECT_TRUE(button->isVisible());
    RunSeconds(0.2);
    EXPECT_FALSE(button->isVisible());

    // Without a copy the new showing gets the full five seconds.
    button->PlayfabIdPressed();
    EXPECT_EQ(button->buttonText(), "Tap to copy");
    RunSeconds(5.1);
    EXPECT_FALSE(button->isVisible());
}

} // namespace
