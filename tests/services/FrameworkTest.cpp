/*
 * Checks that the device's kind selects the platform's name and its texts, and that startup runs
 * once however often it is called. The first test switches the device and loads the same texts
 * again; the second counts log lines and store entries over two starts.
 */
#include "ServicesFixture.h"
#include "platform/core/Log.h"
#include "services/framework/CurrentPlatform.h"
#include "services/framework/SVBConfiguration.h"

namespace {

using Framework = ServicesFixture;

TEST_F(Framework, EachDeviceGetsItsPlatformAndTexts)
{
    // Each row holds a key and its texts for iOS, Android and FireOS. The editor uses the iOS
    // text.
    const PlatformStringConfiguration texts{{{"storeURL", "ios", "android", ""}, {"motto", "i", "a", "f"}}};
    const std::tuple<DeviceKind, QString, QString> cases[] = {
        {DeviceKind::Android, "Android", "android"},
        {DeviceKind::FireOS, "FireOS", ""},
        {DeviceKind::IOS, "iOS", "ios"},
        {DeviceKind::Editor, "Editor", "ios"},
    };
    for (const auto& [kind, platform, storeURL] : cases) {
        Device::kind = kind;
        EXPECT_EQ(CurrentPlatform::Platform(), platform);
        SVB::platformString.Init(texts);
        // An empty text is a valid answer, as on FireOS; an unknown key or a key listed twice
        // throws.
        EXPECT_EQ(SVB::platformString.GetString("storeURL"), storeURL) << platform.toStdString();
    }
    EXPECT_THROW(SVB::platformString.GetString("unknown"), std::invalid_argument);
    EXPECT_THROW(SVB::platformString.Init({{{"motto", "", "", ""}, {"motto", "", "", ""}}}), std::invalid_argument);
}

TEST_F(Framework, StartsOncePerProcess)
{
    int starts = 0;
    // Added before the first start; each matching line adds one, so a second startup would make
    // two.
    Log::OnMessage().AddListener(this,
                                 [&](const QString& line, LogType) { starts += line.startsWith("Platform is "); });
    Start(DeviceKind::FireOS);
    Start(DeviceKind::FireOS);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Told("store", "start").size(), 1);
    EXPECT_EQ(Last("store", "start", "store"), "AmazonApps");
    EXPECT_FALSE(SVBConfiguration::startedWithoutInternetConnection);
}

} // namespace
