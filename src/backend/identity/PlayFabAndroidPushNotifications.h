#pragma once

#include <QString>

// Tells the backend how push messages reach this device.
class PlayFabAndroidPushNotifications {
public:
    static inline QString pushToken;
    static inline QString playFabId;
    static inline bool isRegistered = false;

    // The messaging service is part of app analytics: call this only when that is ready.
    // It registers once in a run, as soon as there are a token and a login and notifications are on.
    static void RegisterForPush();
    static void UnregisterFromPush();
};
