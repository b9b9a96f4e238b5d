#pragma once

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

struct AppleCredential {
    QString userId;
    QString identityToken;
    QString email; // Empty when it is not shared.
};

// Sign in with Apple.
class AppleSignIn : public Service<AppleSignIn> {
public:
    virtual bool IsSupported() const = 0;
    // Asks the player for their name and e-mail address. One callback runs, on a later frame; cancelling is an error.
    virtual void LogIn(Callback<AppleCredential> onSuccess, Action onError) = 0;
};
