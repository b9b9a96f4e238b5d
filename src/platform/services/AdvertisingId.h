#pragma once

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

struct AdvertisingIdResult {
    QString id;
    bool trackingEnabled = false;
    QString error;
};

// The id by which advertisers know the device, and the system's question whether they may.
class AdvertisingId : public Service<AdvertisingId> {
public:
    // Answers on a later frame.
    virtual void Request(Callback<AdvertisingIdResult> onResult) = 0;

    // Only iOS ever asks.
    virtual bool NeedsTrackingAnswer() = 0;
    virtual void RequestTrackingPermission(const QString& reason) = 0;
};
