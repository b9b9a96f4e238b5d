/*
 * Holds the fixed numbers behind the wheels and the lookups into them. A purchase segment selects
 * the free spin's base coins and three paid offers; a slice's type then scales a base amount into
 * what that slice pays. A store product leads back to its record, and a slice number to the angle
 * of the wheel's face.
 */
#include "progression/wheels/SpinningWheelData.h"

#include "platform/storage/Settings.h"
#include "platform/text/Format.h"

namespace {

using enum WheelSliceValueType;

// Indexed by `WheelSliceValueType`, so the order must follow that enum.
constexpr std::array TYPE_TO_FACTOR{0.6, 0.7, 1.0, 1.5, 2.3};
constexpr std::array<double, 8> SEGMENT_TO_FIRST_FREE_COINS{1'000,  2'000,  4'000,  8'000,
                                                            16'000, 32'000, 64'000, 128'000};

// Three records in a row for each segment, cheapest first, in the numeric order of the segments.
// `GetPremiumSpinsFromSegment` finds them by position alone, so a record added or moved shifts the
// offers of the segments after it. The `id` is part of the settings keys for attribution.
constexpr PremiumSpinProduct PREMIUM_SPINS[] = {
    // NonSpender
    {0, "wheel_1_99", 14'000, 1.99},
    {1, "wheel_4_99", 62'500, 4.99},
    {2, "wheel_9_99", 162'500, 9.99},
    // MiniMinnow
    {3, "wheel_4_99", 62'500, 4.99},
    {4, "wheel_9_99", 162'500, 9.99},
    {5, "wheel_14_99", 270'000, 14.99},
    // Minnow
    {6, "wheel_4_99", 62'500, 4.99},
    {7, "wheel_14_99", 270'000, 14.99},
    {8, "wheel_29_99", 675'000, 29.99},
    // SuperMinnow
    {9, "wheel_9_99", 162'500, 9.99},
    {10, "wheel_29_99", 675'000, 29.99},
    {11, "wheel_49_99", 1'375'000, 49.99},
    // MiniWhale
    {12, "wheel_14_99", 270'000, 14.99},
    {13, "wheel_49_99", 1'375'000, 49.99},
    {14, "wheel_69_99", 2'660'000, 69.99},
    // Whale
    {15, "wheel_29_99", 675'000, 29.99},
    {16, "wheel_59_99", 1'980'000, 59.99},
    {17, "wheel_79_99", 3'480'000, 79.99},
    // SuperWhale
    {18, "wheel_49_99", 1'375'000, 49.99},
    {19, "wheel_69_99", 2'660'000, 69.99},
    {20, "wheel_89_99", 4'365'000, 89.99},
    // MegaWhale
    {21, "wheel_59_99", 1'980'000, 59.99},
    {22, "wheel_79_99", 3'480'000, 79.99},
    {23, "wheel_99_99", 5'375'000, 99.99},
};

// A value that names no segment counts as the first.
size_t IndexOf(PurchaseSegment segment)
{
    // A negative value turns into a huge index here and so falls back to 0 as well.
    const auto index = static_cast<size_t>(segment);
    return index < SEGMENT_TO_FIRST_FREE_COINS.size() ? index : 0;
}

} // namespace

QString PremiumSpinProduct::adjustTrackingID() const
{
    return Settings::Get(QString("attribution.premiumSpin%1").arg(id));
}

QString PremiumSpinProduct::adjustTrackingIDAmazon() const
{
    return Settings::Get(QString("attribution.premiumSpin%1.fireos").arg(id));
}

// The factors average exactly 1, and the better slices are those that the premium face marks with a star.
const std::array<WheelSliceValueType, SpinningWheelData::SLICE_COUNT> SpinningWheelData::CoinWheelSliceTypes{
    SuperLow, SuperHigh, Low, Medium, SuperLow, High, Low, Medium,
    SuperLow, High,      Low, Medium, SuperLow, High, Low, Medium,
};

double SpinningWheelData::GetFactorForType(WheelSliceValueType type)
{
    // `at` throws for a value outside the enum.
    return TYPE_TO_FACTOR.at(static_cast<size_t>(type));
}

double SpinningWheelData::GetFactoredValue(double coins, WheelSliceValueType type)
{
    return Format::RoundHalfEven(coins * GetFactorForType(type), 2);
}

double SpinningWheelData::GetFirstFreeCoinsFromSegment(PurchaseSegment segment)
{
    return SEGMENT_TO_FIRST_FREE_COINS[IndexOf(segment)];
}

std::span<const PremiumSpinProduct, SpinningWheelData::OFFER_COUNT>
SpinningWheelData::GetPremiumSpinsFromSegment(PurchaseSegment segment)
{
    // Segment 2 starts at record 3 * 2 = 6 and gets the records 6 to 8.
    return std::span(PREMIUM_SPINS).subspan(OFFER_COUNT * IndexOf(segment)).first<OFFER_COUNT>();
}

const PremiumSpinProduct* SpinningWheelData::GetPremiumSpinFromProductID(const QString& productID)
{
    // "wheel_4_99" stands under three segments and yields the record with id 1, whichever segment
    // the player is in. The coins are right all the same, but the `id` may not be that of the
    // offer shown.
    const auto found =
        std::ranges::find_if(PREMIUM_SPINS, [&](const auto& spin) { return productID == spin.productID; });
    return found != std::end(PREMIUM_SPINS) ? found : nullptr;
}

double SpinningWheelData::GetDegreeForWinsliceID(int sliceID)
{
    constexpr double FIRST_SLICE = 292.5;
    // Each slice is 22.5 degrees wide: slice 0 gives 292.5 and slice 2 gives 247.5. The added 360
    // keeps the result from going negative: slice 14 gives 337.5, not -22.5.
    return std::fmod(360 + FIRST_SLICE - 360.0 / SLICE_COUNT * sliceID, 360);
}
