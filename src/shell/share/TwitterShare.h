#pragma once

#include "foundation/core/PersistentSingleton.h"

namespace NativeShare {

// Posts on X through the device's app.
class TwitterShare {
public:
    static inline Event<bool> OnTwitterInstalledCheckComplete;
    static inline bool IsTwitterInstalledOnIOS = false;
    static inline bool hasCheckedIfInstalledOnIOS = false;

    static bool IsInstalled();
    static void ShareText(const QString& msg);
    static void ShareTextAndImage(const QString& msg, const QString& pathToImage);
    static void TwitterInstalledCheckComplete(bool isInstalled);
};

// The object to which the share bridge reports.
class MessageReceiver : public PersistentSingleton<MessageReceiver> {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Event<bool> OnTwitterInstalledCheckComplete;

    Q_INVOKABLE void AndroidMessage(const QString& msg);
    Q_INVOKABLE void IOSIsInstalledMessage(const QString& msg);
};

} // namespace NativeShare
