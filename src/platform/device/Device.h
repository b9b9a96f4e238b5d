#pragma once

#include <QString>

#include <functional>
#include <optional>

enum class DeviceKind { Android, FireOS, IOS, Editor };

// What the game knows of the device that it runs on, and the little that it asks of it.
class Device {
public:
    static constexpr int ANDROID_API_LEVEL = 33;

    // Whose store, sign-ins and prompts the game uses.
    static inline DeviceKind kind = DeviceKind::Android;
    // Whether this is the testers' build, with its debug panels.
    static inline bool testers = false;

    // "android", "fireos", "ios" or "editor".
    static std::optional<DeviceKind> KindNamed(const QString& name);
    // FireOS is an Android too.
    static bool IsAndroid() { return kind == DeviceKind::Android || kind == DeviceKind::FireOS; }

    static QString Model(); // on FireOS it holds "Amazon"
    // Stands in for the model text that the system reports; an empty one brings back the kind's own.
    static void SetModel(const QString& model);
    static QString OperatingSystem();
    static QString AppVersion();
    static qint64 HeapBytes();
    // 32 hexadecimal digits that stay with the profile. It logs the player in, so nobody must be able to guess it.
    static QString UniqueId();

    static bool IsReachable();
    static void SetReachable(bool reachable);
    // Lets the system's view of the network set the above. A game with its own server has no need of it.
    static void FollowSystemReachability();

    static QString Clipboard();
    static void SetClipboard(const QString& text);

    // Hands a web or mail address to the system's handler for it, and refuses any other kind.
    static void OpenUrl(const QString& url);
    // Replaces the system's handler; an empty function brings it back.
    static void SetUrlOpener(std::function<void(const QString& url)> opener);
};
