#pragma once

#include <QString>

// Tells the backend how push messages reach this device.
class PlayFabAndroidPushNotifications {
public:
    static inline QString pushToken;
    static inline QString playFabId;
    static inline bool isRegistered = false;

    // Registers once in a run, as soon as there are a token and a login and notifications are on.
    static void RegisterForPush();
    // The same, once app analytics, which the messaging service is part of, is ready.
    static void RegisterWhenReady();
    static void UnregisterFromPush();
};
