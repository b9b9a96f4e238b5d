/*
 * Keeps a shared online flag current by polling the device while the game has focus, and raises an
 * event when the answer changes.
 */
#include "foundation/time/KXNetwork.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"

void KXNetwork::ReadAccountDeleted()
{
    UserAccountDeleted = IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::ACCOUNT_DELETED));
}

void KXNetwork::OnCreate()
{
    // First, or a deleted account would be online for long enough to log in again.
    ReadAccountDeleted();
    InternetReachable = !UserAccountDeleted && Device::IsReachable();
    OnInternetStateChanged.AddListener(
        this, [](bool reachable) { Log::Info("INTERNET REACHABILITY CHANGED = " + Format::Bool(reachable)); });
    OnFocus(true);
}

void KXNetwork::OnFocus(bool hasFocus)
{
    // Stopping first keeps a repeated focus event from leaving two polls running.
    StopAllRoutines();
    if (hasFocus)
        StartRoutine(Poll());
}

Routine KXNetwork::Poll()
{
    while (!UserAccountDeleted) {
        const bool reachable = Device::IsReachable();
        // The exchange stores the new state before the event goes out, so listeners that read the
        // flag see the value they are given.
        if (std::exchange(InternetReachable, reachable) != reachable)
            OnInternetStateChanged.Invoke(reachable);
        co_await RealSeconds(1);
    }
    // Reached only once the account is marked deleted.
    InternetReachable = false;
    OnInternetStateChanged.Invoke(false);
}
