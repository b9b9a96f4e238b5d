/*
 * Requests the advertising id and publishes the result in static fields.
 */
#include "services/consent/AdIDTool.h"

#include "platform/services/AdvertisingId.h"

void AdIDTool::OnStart()
{
    Log::Info("RequestAdvertisingIdentifierAsync");
    AdvertisingId::Get().Request([](const AdvertisingIdResult& result) {
        if (!result.error.isEmpty())
            Log::Info(result.error);
        advertisingId = result.id;
        trackingEnabled = result.trackingEnabled;
        // Set last, and after an error too: it means answered, not succeeded.
        AdIDReady = true;
    });
}
