#pragma once

#include "platform/device/Device.h"
#include "platform/services/AdvertisingId.h"

// The system's app-tracking question, which only iOS asks.
namespace IOSAppTrackingTool {

inline constexpr auto TrackingDescription = "By allowing tracking, if you see ads, these ads will be personalized.";

inline void RequestPermission()
{
    AdvertisingId::Get().RequestTrackingPermission(TrackingDescription);
}

inline bool NeedToAskForPermission()
{
    return AdvertisingId::Get().NeedsTrackingAnswer();
}

// The game runs on no older iOS.
inline bool IsIOSVersionAbove14()
{
    return Device::kind == DeviceKind::IOS;
}

} // namespace IOSAppTrackingTool
