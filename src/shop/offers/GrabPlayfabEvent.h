#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/core/Callback.h"

// The gifts that the backend's operators leave in a player's user data, one under each key.
class GrabPlayfabEvent {
public:
    static constexpr auto EMAIL_COINS = "GrabEvent_EmailCoins";
    static constexpr auto FREE_COINS = "GrabEvent_FreeCoins";
    static constexpr auto WHEEL = "GrabEvent_Wheel";
    static constexpr auto SPECIAL_OFFER = "GrabEvent_SpecialOffer";

    // Answers with the empty text for no gift. A used gift whose removal has not got through counts as none, also
    // after a restart, and its removal is tried again.
    static void GrabEvent(const QString& key, const Callback<QString>& onResult, const Callback<BackendError>& onError);
    // The gift that was last read under this key is used up.
    static void DeleteGrabEvent(const QString& key, const Action& onSuccess = {},
                                const Callback<BackendError>& onError = {});

    static void DeleteGrabEventEmailCoins() { DeleteGrabEvent(EMAIL_COINS); }
    static void DeleteGrabEventFreeCoins() { DeleteGrabEvent(FREE_COINS); }
    static void DeleteGrabEventWheel() { DeleteGrabEvent(WHEEL); }
    static void DeleteGrabEventSpecialOffer() { DeleteGrabEvent(SPECIAL_OFFER); }
};
