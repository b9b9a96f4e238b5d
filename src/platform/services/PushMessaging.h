#pragma once

#include "platform/core/Event.h"
#include "platform/services/Service.h"

// The service through which a server reaches this device.
class PushMessaging : public Service<PushMessaging> {
public:
    static inline Event<QString> OnTokenReceived;
    // With the message's title, its text and its data fields.
    static inline Event<QString, QString, QMap<QString, QString>> OnMessageReceived;

    // `OnTokenReceived` answers on a later frame.
    virtual void RequestToken() = 0;
    virtual void DeleteToken() = 0;
};
