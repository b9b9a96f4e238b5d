/*
 * Forwards the text to the device layer just as it is.
 */
#pragma once

#include "platform/device/Device.h"

namespace ClipboardExtension {

inline void CopyToClipboard(const QString& text)
{
    Device::SetClipboard(text);
}

} // namespace ClipboardExtension
