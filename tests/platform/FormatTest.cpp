/*
 * Checks how numbers are written and read back, how names are cut to a length and how text is
 * escaped for a query. Each function is called on its own, with no state between the calls but the
 * default locale.
 */
#include "platform/text/Format.h"
#include "support/TestStage.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Format;

TEST(Format, WritesNumbersAlikeUnderEveryLocale)
{
    // German swaps the comma and the point, so a function that followed the default locale would
    // fail below.
    QLocale::setDefault(QLocale::German);
    // N0 and N2 round halves away from zero as the decimal reads: 1.005 gives 1.01 though its
    // double lies slightly below. Cash counts in cents. 93,725 seconds are 26 hours and 125
    // seconds.
    const std::pair<QString, QString> cases[] = {
        {N0(0), "0"},
        {N0(2.5), "3"},
        {N0(999.5), "1,000"},
        {N0(-0.4), "0"},
        {N0(-123456), "-123,456"},
        {N0(2e16), "20,000,000,000,000,000"},
        {N2(1.005), "1.01"},
        {N2(0.05), "0.05"},
        {N2(1e-30), "0.00"},
        {Grouped(1000), "1,000"},
        {Grouped(1234.5), "1,234.5"},
        {Grouped(0.256), ".26"},
        {Grouped(0), ""},
        {G17(10000), "10000"},
        {G17(0.1), "0.10000000000000001"},
        {G17(1e17), "1E+17"},
        {Double(0.1 + 0.2), "0.3"},
        {Double(1e15), "1E+15"},
        {Double(0.00001), "1E-05"},
        {Float(1.99F), "1.99"},
        {Cash(123450), "$1,234.50"},
        {Coins(5e9), "5,000,000,000<sprite=0>"},
        {Countdown(93'725), "26h 02m 05s"},
        {Countdown(-5), "0h 00m 00s"},
        {CountdownWithDays(93'784), "1d 2h 03m "},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Format, RoundsRewardsHalfToEven)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    // 0.125 is exact in binary, so this is a true tie and goes to the even 0.12.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
}

TEST(Format, ParsesOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(ParseDouble(G17(1e20 / 3)), 1e20 / 3);
    EXPECT_EQ(ParseDouble(" 1,234.5 "), 1234.5);
    for (const char* text : {"", "12 coins", "NaN", "inf", "1e999"})
        EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_EQ(ParseInt(" -7"), -7);
    EXPECT_FALSE(ParseInt("1.5"));
    EXPECT_FALSE(ParseInt("5000000000"));
    EXPECT_EQ(ParseInt64("5000000000"), 5'000'000'000);
}

TEST(Format, CutsBetweenCharacters)
{
    EXPECT_EQ(Cut("Annabel", 3), "Ann");
    EXPECT_EQ(Cut("Al", 3), "Al");
    // Lengths count UTF-16 units. The emoji takes two, so a limit of 3 would split it; a flag or
    // an accented letter is likewise kept whole or dropped.
    EXPECT_EQ(Cut("Al😀x", 3), "Al");
    EXPECT_EQ(Cut("Al🇩🇪x", 4), "Al");
    EXPECT_EQ(Cut("Zoe\u0301y", 3), "Zo");
}

TEST(Format, EscapesWhatCouldChangeAQuery)
{
    EXPECT_EQ(EscapeUrl("a b+c&d=é"), "a%20b%2Bc%26d%3D%C3%A9");
    EXPECT_EQ(EscapeForm("a b+%20"), "a+b%2B%2520");
}
