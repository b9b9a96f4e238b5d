#pragma once

#include "platform/device/Device.h"

namespace EmojiHandler {

// Whether notification texts may hold emoji. Only Android can say, so elsewhere the answer is no.
inline bool EmojisShowable()
{
    return Device::IsAndroid() && Device::ANDROID_API_LEVEL > 22;
}

} // namespace EmojiHandler
