/*
 * Keeps the start of the countdown rather than its end, and works out the rest on each query from
 * the wait that applies then. Collecting a gift counts it and stores a new start. A start that is
 * empty or one of two marker words means that the gift is ready.
 */
#include "wallet/CoinGift.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/statistics/StatsAccessor.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "services/framework/SVB.h"

namespace {

constexpr int WAIT_SECONDS = 7200;
constexpr int BUYERS_WAIT_SECONDS = 3600;
constexpr auto FIRST_TIMER = "firstTimer";

} // namespace

CoinGift::CoinGift()
{
    // The flag is set once, so later launches leave a running countdown alone.
    if (Prefs::GetInt(PlayerPrefKeys::COIN_GIFT_FIRST_TIMER) == 0) {
        Prefs::SetInt(PlayerPrefKeys::COIN_GIFT_FIRST_TIMER, 1);
        Prefs::SetString(PlayerPrefKeys::GiftCountdownStartTime, FIRST_TIMER);
    }
}

CoinGift* CoinGift::GetInstance()
{
    static CoinGift instance;
    return &instance;
}

int CoinGift::SecondsToWait() const
{
    // A debug segment of non-spender brings back the long wait even after a purchase.
    const bool posesAsNonSpender = PlayFabSegments::SetPurchaseSegmentByDebug &&
                                   PlayFabSegments::CurrentPurchaseSegment() == PurchaseSegment::NonSpender;
    return Prefs::GetInt(PlayerPrefKeys::HasMadePurchase) == 0 || posesAsNonSpender ? WAIT_SECONDS
                                                                                    : BUYERS_WAIT_SECONDS;
}

int CoinGift::GetRemainingSeconds()
{
    const QString start = Prefs::GetString(PlayerPrefKeys::GiftCountdownStartTime);
    if (start.isEmpty() || start == FIRST_TIMER || start == "none")
        return 0;

    // An unreadable start reads as year 1, which is more seconds ago than an int holds.
    const double elapsed = std::floor((KXTime::UtcNow() - DateParser::Parse(start)).TotalSeconds());
    // Without this, a clock set back by a day would add that day to the wait.
    if (elapsed < 0) {
        ScheduleGift();
        return SecondsToWait();
    }
    // After 3000.5 seconds the floor gives 3000, which leaves 4200 of 7200; past the end the
    // result stays 0.
    return static_cast<int>(std::max(SecondsToWait() - elapsed, 0.0));
}

void CoinGift::ScheduleGift()
{
    // Stored even when notifications are off, since the countdown itself depends on it.
    Prefs::SetString(PlayerPrefKeys::GiftCountdownStartTime, KXTime::UtcNow().ToString());
    if (Prefs::GetInt(PlayerPrefKeys::ShowNotifications) == 1)
        SVB::notifications.ScheduleNotification(GameNotification::GiftReady, SecondsToWait());
}

void CoinGift::ReceiveGift()
{
    StatsAccessor::SetGiftsClaimed(StatsAccessor::GiftsClaimed() + 1);
    ScheduleGift();
    Prefs::SetInt(PlayerPrefKeys::HasToTrackNotificationEvent, 1);
}
