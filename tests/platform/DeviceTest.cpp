/*
 * Checks that random numbers keep to their range and repeat from a seed, and which addresses reach
 * the URL opener.
 */
#include "platform/device/Device.h"
#include "platform/device/Random.h"

#include <gtest/gtest.h>

#include <set>

TEST(Random, StaysInItsRangeAndRepeatsFromASeed)
{
    const auto draw = [](quint64 seed) {
        Random::Seed(seed);
        std::vector<int> numbers(200);
        std::ranges::generate(numbers, [] { return Random::Range(-2, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw(1);
    // The upper bound is left out. In 200 draws from four values, each is all but certain to turn
    // up.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(draw(1), numbers);
    EXPECT_NE(draw(2), numbers);
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_NEAR(Random::Range(4.0F, 5.0F), 4.5, 0.5);
}

TEST(Device, OpensOnlyWebAndMailAddresses)
{
    QStringList opened;
    Device::SetUrlOpener([&](const QString& url) { opened.append(url); });
    for (const char* url : {"file:///bin/sh", "/bin/sh", "https://felmarsh.example/", "mailto:a@b.example?body=x%20y"})
        Device::OpenUrl(url);
    // The opener holds a reference to the local list, so it must not outlive this test.
    Device::SetUrlOpener({});
    EXPECT_EQ(opened, (QStringList{"https://felmarsh.example/", "mailto:a@b.example?body=x%20y"}));
}
