#pragma once

#include <QString>

// The running platform, as the text by which every per-platform table is keyed.
namespace CurrentPlatform {

inline constexpr auto EDITOR = "Editor";
inline constexpr auto IOS = "iOS";
inline constexpr auto ANDROID = "Android";
inline constexpr auto FIREOS = "FireOS";

QString Platform();

inline bool Is(const char* platform)
{
    return Platform() == platform;
}

// The one of three values that is this platform's. The editor takes that of iOS.
QString Pick(const QString& ios, const QString& android, const QString& fireOS);

} // namespace CurrentPlatform
