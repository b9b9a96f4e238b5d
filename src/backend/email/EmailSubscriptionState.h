#pragma once

#include "platform/core/Event.h"

enum class EmailStateType { NotFound, Unsubscribed, Subscribed };

// Whether the player's contact address is on the mailing list.
class EmailSubscriptionState {
public:
    // The last answer.
    static inline EmailStateType emailState = EmailStateType::NotFound;
    // Follows every query, also one that failed.
    static inline Event<> OnEmailStateUpdated;

    static void GetEmailState();
    static QString StateName();
};
