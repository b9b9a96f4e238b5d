/*
 * Passes the advertising id to the ad network on Android, and forwards each pause and resume on
 * every platform.
 */
#include "services/ads/SupersonicHelper.h"

#include "platform/device/Device.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/AdvertisingId.h"

void SupersonicHelper::OnStart()
{
    if (!Device::IsAndroid())
        return;
    AdvertisingId::Get().Request([](const AdvertisingIdResult& result) {
        // On an error no user id is set.
        if (result.error.isEmpty())
            AdNetwork::Get().SetUserId(result.id);
    });
}

void SupersonicHelper::OnPause(bool paused)
{
    AdNetwork::Get().SetPaused(paused);
}
