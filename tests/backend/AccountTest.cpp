#include "backend/account/BadWordFilter.h"
#include "backend/email/EditEmail.h"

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

} // namespace
