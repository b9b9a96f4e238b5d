#pragma once

#include "platform/time/DateTime.h"

class QJsonObject;

// The global sale's window, in milliseconds since 1970, UTC.
struct SaleConfig {
    double startDate = 0;
    double endDate = 0;

    static SaleConfig FromJson(const QJsonObject& record);
};

// A sale doubles the coin packs, the gift and the shop's video. The global one is the server's, for test group B;
// the local one is a day's offer to a player who never pays and has run out of coins. Dates are UTC.
class SaleEventData {
public:
    static constexpr TimeSpan localSaleTimespan{TimeSpan::TICKS_PER_DAY};

    static bool SaleIsActive() { return GlobalSaleIsActive() || LocalSaleIsActive(); }
    // Negative once the sale is over.
    static qint64 RemainingSaleSeconds();
    static TimeSpan GetSaleTimeSpan();

    static bool HasSeenSalePopup();
    static void SetHasSeenSalePopup(bool seen);
    // For when the window and the test group are both known. A global sale ends a local one, and once a sale is over
    // the next shows its popup again.
    static void ReviewSales();

    // Only the window's end counts.
    static bool GlobalSaleIsActive();
    static qint64 GlobalSaleRemainingSeconds();
    static DateTime GlobalSaleStartDate();
    static DateTime GlobalSaleEndDate();
    static void SetGlobalSaleConfig(const SaleConfig& config);

    static bool LocalSaleIsActive();
    static qint64 LocalSaleRemainingSeconds();
    // The minimum date when there has been none.
    static DateTime LocalSaleStartDate();
    static void SetLocalSaleStartDate(DateTime start);
    static DateTime LocalSaleEndDate() { return LocalSaleStartDate() + localSaleTimespan; }

    static bool CanStartLocalSale(int handQuantity);
    static void StartLocalSale();
    // Both also lift the pause before the next local sale.
    static void StopLocalSale() { SetLocalSaleStartDate(DateTime::MinValue()); }
    static void ResetLocalSaleEndDate() { StopLocalSale(); }

private:
    static inline SaleConfig globalSaleConfig;
};
