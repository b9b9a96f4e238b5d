#pragma once

#include "platform/core/Callback.h"

// Obtains and keeps the Apple identity that the session logs in with.
class AppleSignInHandler {
public:
    static inline bool isLoggedIn = false;
    // The secret that a revocation needs, should the title data carry one. It is never stored or logged.
    static inline QString JWT;

    static bool HasIdentity();
    static QString IdentityToken();
    // Makes the next `Login` ask the player again.
    static void ForgetIdentity();

    // Signs in unless an identity is stored, and then calls back, whatever came of it.
    static void Login(Action callback);
    // For a deleted account. It tries three times, and nobody waits for it.
    static void RevokeToken();
};
