#pragma once

#include <QList>

#include <optional>

class TitleData;

// The two-stamp event, during which a purchase earns two equal stamps.
struct StampConfig {
    bool active = false;
    // Milliseconds since 1970, UTC.
    double endDate = 0;
};

// The stamps that purchases earn, each worth the coins received. A full card pays their average.
class StampData {
public:
    static constexpr int maxStamps = 5;

    // The newest stamps, which the card has not shown landing yet.
    static inline int numberOfStampAnimatons = 0;
    // That number, less the stamps that a reward or a cloud load has taken away before they landed.
    static int PendingStamps();

    static inline std::optional<StampConfig> config;
    // A tester has set `config`, so the title data no longer replaces it.
    static inline bool SetByDebug = false;
    static void ReadConfig(const TitleData& data);
    static qint64 RemainingSeconds();
    static bool TwoStampsEventIsActive();

    // Oldest first. It can be longer than a card until the full card is paid.
    static QList<double> StampCoinsList();
    static void SetStampCoinsList(const QList<double>& stamps);
    static int CollectedStamps();
    static bool CanClaimStampsReward() { return CollectedStamps() >= maxStamps; }

    static void AddStamp(double purchasedCoins, bool ignoreTwoStampEvent);
    // Worth nothing. The caller saves.
    static void AddFreeStamp();

    static double GetCurrentAverage() { return GetPreviousAverage(0); }
    // The average before the last `reduction` stamps were added; 0 if there were none.
    static double GetPreviousAverage(int reduction);
    // The sum of the first card's stamps; 0 until it is full.
    static double GetClaimableStampCoins();
    static void RemoveClaimableStampCoins();

    // Earlier versions stored only a count and a total.
    static int OldStampsCollected();
    static double OldStampRewardCoins();
    static void ConvertOldValuesIntoNew();
};
