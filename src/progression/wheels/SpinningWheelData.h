#pragma once

#include "backend/identity/PlayFabSegments.h"

#include <array>
#include <span>

enum class WheelSliceValueType { SuperLow, Low, Medium, High, SuperHigh };

// A paid spin, as one purchase segment is offered it. A store product carries the same coins in every segment.
struct PremiumSpinProduct {
    int id;
    const char* productID;
    // What a slice of factor 1 pays.
    double coins;
    // In dollars.
    double price;

    // The attribution tokens, from the settings.
    QString adjustTrackingID() const;
    QString adjustTrackingIDAmazon() const;
};

// The tables of the coin wheel and of the daily wheel. Slices count clockwise.
class SpinningWheelData {
public:
    static constexpr int SLICE_COUNT = 16;
    static constexpr int OFFER_COUNT = 3;

    static const std::array<WheelSliceValueType, SLICE_COUNT> CoinWheelSliceTypes;
    static double GetFactorForType(WheelSliceValueType type);
    // To the two decimals that a slice shows, so that what is shown is what is paid.
    static double GetFactoredValue(double coins, WheelSliceValueType type);
    static double GetFirstFreeCoinsFromSegment(PurchaseSegment segment);

    static std::span<const PremiumSpinProduct, OFFER_COUNT> GetPremiumSpinsFromSegment(PurchaseSegment segment);
    // The first record of that store product, or null.
    static const PremiumSpinProduct* GetPremiumSpinFromProductID(const QString& productID);

    // The last is the top prize.
    static constexpr std::array<double, SLICE_COUNT> DailyWheelSliceMultipliers{
        1, 1.5, 2, 2.5, 3, 4, 5, 6, 8, 10, 20, 30, 40, 50, 75, 100,
    };
    // In coins, from the streak's first day on.
    static constexpr std::array<double, 21> DailyWheelStreakRewards{
        100,  200,  300,  400,  500,  600,  700,  //
        1000, 1300, 1600, 1900, 2200, 2500, 2800, //
        3300, 3800, 4300, 4800, 5300, 5800, 6300,
    };

    // The angle at which a wheel's face is set before the spin that this slice is to win.
    static double GetDegreeForWinsliceID(int sliceID);
};
