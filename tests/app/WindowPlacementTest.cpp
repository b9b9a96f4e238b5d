#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// A place kept from an earlier run is used only where the player can take hold of the window there.
TEST(WindowPlacement, UsesAKeptPlaceOnlyWhereItsTopIsOnAScreen)
{
    const QList<QRect> twoScreens{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
    const std::pair<QRect, bool> cases[] = {
        {{100, 80, 1280, 720}, true},     {{3000, 200, 1280, 720}, true}, // on the second screen
        {{-1100, 100, 1280, 720}, true},  // most of it off the left edge, its right end still on
        {{-1200, 100, 1100, 720}, false}, // wholly off the left edge
        {{5000, 4000, 1280, 720}, false}, // where a screen that is gone was
        {{100, -300, 1280, 720}, false},  // its top above every screen, out of reach
        {{1850, 1500, 1280, 720}, false}, // below the first screen and beyond the bottom of the second
    };
    for (const auto& [geometry, reachable] : cases)
        EXPECT_EQ(WindowPlacement::IsOnAScreen(geometry, twoScreens), reachable) << geometry.x() << ',' << geometry.y();
    EXPECT_FALSE(WindowPlacement::IsOnAScreen({100, 80, 1280, 720}, {}));
}

} // namespace
