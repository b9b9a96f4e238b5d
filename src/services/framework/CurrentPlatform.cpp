/*
 * Names the platform from the device's kind and model, and picks per-platform values by that name;
 * an Android device whose model contains "Amazon" counts as Fire OS.
 */
#include "services/framework/CurrentPlatform.h"

#include "platform/device/Device.h"

QString CurrentPlatform::Platform()
{
    if (Device::IsAndroid())
        return Device::Model().contains("Amazon") ? FIREOS : ANDROID;
    return Device::kind == DeviceKind::IOS ? IOS : EDITOR;
}

QString CurrentPlatform::Pick(const QString& ios, const QString& android, const QString& fireOS)
{
    if (Is(ANDROID))
        return android;
    return Is(FIREOS) ? fireOS : ios;
}
