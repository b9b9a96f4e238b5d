/*
 * Hands posts to the share bridge and passes on its answer about the installed app.
 * `MessageReceiver` turns the answer's text into a bool and raises its event;
 * `TwitterInstalledCheckComplete` stores such a result and raises the event of `TwitterShare`.
 */
#include "shell/share/TwitterShare.h"

#include "platform/services/ShareBridge.h"
#include "platform/text/Format.h"

namespace NativeShare {

namespace {

ShareBridge& BridgeWithReceiver()
{
    // Registered before each post, so that the bridge has a receiver to report to.
    ShareBridge::Get().RegisterReceiver("AndroidMessageReceiver", "Message");
    return ShareBridge::Get();
}

} // namespace

bool TwitterShare::IsInstalled()
{
    return ShareBridge::Get().IsTwitterInstalled();
}

void TwitterShare::ShareText(const QString& msg)
{
    BridgeWithReceiver().ShareTextOnTwitter(msg);
}

void TwitterShare::ShareTextAndImage(const QString& msg, const QString& pathToImage)
{
    BridgeWithReceiver().ShareTextAndImageOnTwitter(msg, pathToImage);
}

void TwitterShare::TwitterInstalledCheckComplete(bool isInstalled)
{
    Log::Info("TwitterShare TwitterInstalledCheckComplete: " + Format::Bool(isInstalled));
    hasCheckedIfInstalledOnIOS = true;
    // Unsubscribes itself, so one subscription handles one answer.
    MessageReceiver::OnTwitterInstalledCheckComplete.RemoveListener(&TwitterInstalledCheckComplete);
    IsTwitterInstalledOnIOS = isInstalled;
    // Raised after both fields are set, so listeners can already read them.
    OnTwitterInstalledCheckComplete.Invoke(isInstalled);
}

void MessageReceiver::AndroidMessage(const QString& msg)
{
    Log::Info("MessageReceiver: " + msg);
}

void MessageReceiver::IOSIsInstalledMessage(const QString& msg)
{
    AndroidMessage(msg);
    // Only the exact text "true" counts; "True" or an empty text gives false.
    OnTwitterInstalledCheckComplete.Invoke(msg == "true");
}

} // namespace NativeShare
