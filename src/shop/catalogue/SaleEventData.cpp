/*
 * Works out whether a sale is on and how long it lasts. The global sale's window is held in
 * memory, the local sale's start in the preferences, and each call compares them with the current
 * time, so no timer has to end a sale. While both could apply, the global sale decides the
 * remaining time and the span. ReviewSales and SetGlobalSaleConfig clear the local sale once a
 * global one is active.
 */
#include "shop/catalogue/SaleEventData.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/identity/PlayFabUserData.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"
#include "wallet/CoinHandler.h"

#include <QJsonObject>

namespace {

// With a hand quantity of 3, a player qualifies below 1,500 coins.
constexpr double LOW_COINS_PER_HAND = 500;
// Counted from the end of the last local sale, so at least eight days lie between two starts
// unless the stored start is reset.
constexpr TimeSpan PAUSE_BETWEEN_LOCAL_SALES{7 * TimeSpan::TICKS_PER_DAY};

} // namespace

SaleConfig SaleConfig::FromJson(const QJsonObject& record)
{
    // A missing or non-numeric field reads as 0, which puts the end in 1970 and leaves no global
    // sale active.
    return {record["startDate"].toDouble(), record["endDate"].toDouble()};
}

qint64 SaleEventData::RemainingSaleSeconds()
{
    return GlobalSaleIsActive() ? GlobalSaleRemainingSeconds() : LocalSaleRemainingSeconds();
}

TimeSpan SaleEventData::GetSaleTimeSpan()
{
    return GlobalSaleIsActive() ? GlobalSaleEndDate() - GlobalSaleStartDate() : localSaleTimespan;
}

bool SaleEventData::HasSeenSalePopup()
{
    return IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::hasSeenSalePopup));
}

void SaleEventData::SetHasSeenSalePopup(bool seen)
{
    Prefs::SetInt(PlayerPrefKeys::hasSeenSalePopup, BoolExtension::Int(seen));
}

void SaleEventData::ReviewSales()
{
    // Done before the remaining time is read. The popup flag is cleared only when neither sale has
    // time left.
    if (GlobalSaleIsActive())
        StopLocalSale();
    if (RemainingSaleSeconds() > 0)
        return;
    Log::Info("No sale is running");
    SetHasSeenSalePopup(false);
}

bool SaleEventData::GlobalSaleIsActive()
{
    return PlayFabUserData::testGroup == TestGroup::B && GlobalSaleRemainingSeconds() > 0;
}

qint64 SaleEventData::GlobalSaleRemainingSeconds()
{
    return (GlobalSaleEndDate() - KXTime::UtcNow()).WholeSeconds();
}

DateTime SaleEventData::GlobalSaleStartDate()
{
    return KXTime::ParseFromTicks(globalSaleConfig.startDate);
}

DateTime SaleEventData::GlobalSaleEndDate()
{
    return KXTime::ParseFromTicks(globalSaleConfig.endDate);
}

void SaleEventData::SetGlobalSaleConfig(const SaleConfig& config)
{
    globalSaleConfig = config;
    // If the test group is not yet known to be B, the local sale stays, and ReviewSales can end it
    // later.
    if (GlobalSaleIsActive())
        StopLocalSale();
    Log::Info("SALE START DATE = " + GlobalSaleStartDate().ToString());
    Log::Info("SALE END DATE = " + GlobalSaleEndDate().ToString());
}

bool SaleEventData::LocalSaleIsActive()
{
    const TimeSpan elapsed = KXTime::UtcNow() - LocalSaleStartDate();
    // The lower bound keeps a start in the future, as after setting the clock back, from counting
    // as a running sale.
    return elapsed >= TimeSpan() && elapsed <= localSaleTimespan;
}

qint64 SaleEventData::LocalSaleRemainingSeconds()
{
    return (LocalSaleEndDate() - KXTime::UtcNow()).WholeSeconds();
}

DateTime SaleEventData::LocalSaleStartDate()
{
    // Read in every frame, so an unreadable text must not be logged.
    const QString start = Prefs::GetString(PlayerPrefKeys::LOCAL_SALE_TIMESTAMP);
    return start.isEmpty() ? DateTime::MinValue() : DateParser::TryParse(start).value_or(DateTime::MinValue());
}

void SaleEventData::SetLocalSaleStartDate(DateTime start)
{
    Prefs::SetString(PlayerPrefKeys::LOCAL_SALE_TIMESTAMP, start.ToString());
}

bool SaleEventData::CanStartLocalSale(int handQuantity)
{
    // With no earlier sale the end is the minimum date plus a day, so the pause has long passed.
    return PlayFabSegments::CurrentPurchaseSegment() == PurchaseSegment::NonSpender &&
           CoinHandler::currentCoins < handQuantity * LOW_COINS_PER_HAND && !SaleIsActive() &&
           KXTime::UtcNow() - LocalSaleEndDate() > PAUSE_BETWEEN_LOCAL_SALES;
}

void SaleEventData::StartLocalSale()
{
    SetLocalSaleStartDate(KXTime::UtcNow());
}
