/*
 * Reads the membership from the store's subscription, and polls it every second to announce
 * starts, ends and renewals. The period already paid for is remembered by its end.
 */
#include "shop/vip/VIPMembership.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/DateParser.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr double WATCH_INTERVAL = 1;

StoreSubscription Subscription()
{
    return Store::Get().Subscription(VIPMembership::PRODUCT_ID).value_or(StoreSubscription());
}

} // namespace

bool VIPMembership::IsMember()
{
    return Subscription().active;
}

DateTime VIPMembership::StartDate()
{
    return Subscription().start;
}

DateTime VIPMembership::PeriodEnd()
{
    return Subscription().periodEnd;
}

bool VIPMembership::CoinsAreDue()
{
    const QString paidPeriod = Prefs::GetString(PlayerPrefKeys::GotVIPCoinsForExpirationDate);
    // Once a period is marked as paid, its end matches the stored one; a renewal moves the end,
    // and the coins fall due again.
    return IsMember() && DateParser::TryParse(paidPeriod) != PeriodEnd();
}

void VIPMembership::MarkCoinsPaid()
{
    Prefs::SetString(PlayerPrefKeys::GotVIPCoinsForExpirationDate, PeriodEnd().ToString());
}

void VIPMembership::Refresh()
{
    const StoreSubscription now = Subscription();
    // Replaced before the events are raised, so that a listener that calls Refresh does not raise
    // them again. A change of activity wins: rejoining with a new end raises OnStarted but not
    // OnRenewed.
    const StoreSubscription before = std::exchange(announced, now);
    if (now.active != before.active)
        (now.active ? OnStarted : OnEnded).Invoke();
    else if (now.active && now.periodEnd != before.periodEnd)
        OnRenewed.Invoke();
}

void VIPMembership::OnStart()
{
    // A membership from an earlier run is no news.
    announced = Subscription();
    StartRoutine(Watch());
}

Routine VIPMembership::Watch()
{
    for (;;) {
        co_await RealSeconds(WATCH_INTERVAL);
        Refresh();
    }
}
