#include "app/WindowPlacement.h"

#include "platform/storage/Profile.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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
        EXPECT_EQ(WindowPlacement::ScreenHolding(geometry, twoScreens).has_value(), reachable)
            << geometry.x() << ',' << geometry.y();
    EXPECT_EQ(WindowPlacement::ScreenHolding({3000, 200, 1280, 720}, twoScreens), twoScreens[1]);
    EXPECT_FALSE(WindowPlacement::ScreenHolding({100, 80, 1280, 720}, {}));
}

TEST(WindowPlacement, FitsAFrameIntoTheAreaMovingItNoFurtherThanItMust)
{
    const QRect laptop(0, 0, 1920, 1050);
    const QRect second(1920, 0, 2560, 1410);
    const struct {
        QRect frame, area, fitted;
    } cases[] = {
        {{100, 80, 1282, 745}, laptop, {100, 80, 1282, 745}},     // it fits: left as it is
        {{0, 0, 3842, 2185}, laptop, laptop},                     // kept on a 4K monitor
        {{100, 100, 100000, 100000}, laptop, laptop},             // more than any screen
        {{900, 600, 1282, 745}, laptop, {638, 305, 1282, 745}},   // off the right and the bottom
        {{-1, -20, 1282, 745}, laptop, {0, 0, 1282, 745}},        // its title bar above the screen
        {{1900, 100, 3000, 900}, second, {1920, 100, 2560, 900}}, // on a screen right of the first
    };
    for (const auto& [frame, area, fitted] : cases)
        EXPECT_EQ(WindowPlacement::Fitted(frame, area), fitted) << frame.x() << ',' << frame.width();
}

// The window, shown as the game shows it, with what the window file of the profile held before.
class WindowPlacementOnADesktop : public testing::Test {
protected:
    void Keep(const QString& lines)
    {
        QFile file(Profile::Path("window.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("[General]\n" + lines).toUtf8());
    }

    void Show(const GameOptions& options = {})
    {
        placement = new WindowPlacement(window, options);
        placement->Show();
        Settle();
    }

    // Lets the system and the window settle, as they would before the player's next move.
    static void Settle()
    {
        QEventLoop loop;
        QTimer::singleShot(600, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static QVariant Kept(const QString& key)
    {
        return QSettings(Profile::Path("window.ini"), QSettings::IniFormat).value(key);
    }

    void SetUp() override { QFile::remove(Profile::Path("window.ini")); }

    QWindow window;
    WindowPlacement* placement = nullptr;
};

// A kept size or place that lies beyond this screen, frame and all, opens wholly on it, and no more than that is kept.
TEST_F(WindowPlacementOnADesktop, FitsAKeptSizeAndPlaceOntoTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect kept[] = {
        {100, 100, 100000, 100000},
        {0, 0, 3840, 2160},
        {area.right() - 300, area.bottom() - 200, 300, 200}, // inside, but for its frame
    };
    for (const QRect& geometry : kept) {
        Keep(QString("geometry=@Rect(%1 %2 %3 %4)\n")
                 .arg(geometry.x())
                 .arg(geometry.y())
                 .arg(geometry.width())
                 .arg(geometry.height()));
        QWindow shown;
        (new WindowPlacement(shown, {}))->Show();
        Settle();
        EXPECT_TRUE(area.contains(shown.frameGeometry()))
            << geometry.width() << ": " << shown.frameGeometry().x() << ',' << shown.frameGeometry().width();
        EXPECT_TRUE(area.contains(Kept("geometry").toRect())) << geometry.width();
    }
}

// A window dragged larger than its screen is kept no larger than the screen.
TEST_F(WindowPlacementOnADesktop, KeepsNoSizeLargerThanTheScreen)
{
    Show();
    const QSize area = window.screen()->availableSize();
    window.resize(area + QSize(900, 700));
    Settle();
    EXPECT_EQ(Kept("geometry").toRect().size(), area);
}

// The player may close the window sooner than a change settles: a closed window can no longer be asked how it was.
TEST_F(WindowPlacementOnADesktop, KeepsAChangeMadeJustBeforeTheWindowIsClosed)
{
    Show();
    const QRect moved(140, 120, 500, 320);
    window.setGeometry(moved);
    QCoreApplication::processEvents();
    window.close();
    placement->Store();
    EXPECT_EQ(Kept("geometry").toRect(), moved);

    QWindow again;
    (new WindowPlacement(again, {}))->Show();
    Settle();
    again.showMaximized();
    QCoreApplication::processEvents();
    again.close();
    EXPECT_TRUE(Kept("maximised").toBool());
}

// A first run in full screen has no normal place that a window manager chose, so it keeps none.
TEST_F(WindowPlacementOnADesktop, KeepsNoPlaceFromAWindowThatWasNeverNormal)
{
    GameOptions options;
    options.fullScreen = true;
    Show(options);
    placement->Store();
    EXPECT_TRUE(Kept("fullScreen").toBool());
    EXPECT_FALSE(Kept("geometry").isValid());
}

// A window manager may stop telling that the window is maximised while it is full screen, and on the way back to
// maximised it passes through normal at a size that is not the window's own.
TEST_F(WindowPlacementOnADesktop, KeepsTheNormalPlaceAndMaximisedThroughFullScreen)
{
    Show();
    const QRect normal(100, 80, 400, 300);
    window.setGeometry(normal);
    Settle();

    window.showMaximized();
    Settle();
    window.setWindowStates(Qt::WindowFullScreen);
    Settle();
    EXPECT_TRUE(Kept("maximised").toBool());

    const QSize wholeScreen = window.size();
    window.setWindowStates(Qt::WindowNoState);
    QCoreApplication::processEvents();
    window.setGeometry(QRect(normal.topLeft(), wholeScreen));
    QCoreApplication::processEvents();
    window.showMaximized();
    Settle();
    placement->Store();
    EXPECT_EQ(Kept("geometry").toRect(), normal);
    EXPECT_TRUE(Kept("maximised").toBool());
    EXPECT_FALSE(Kept("fullScreen").toBool());
}

} // namespace
