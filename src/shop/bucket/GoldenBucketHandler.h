#pragma once

#include "platform/core/Event.h"
#include "platform/time/DateTime.h"

class QJsonObject;

struct GoldenBucketSettings {
    // 1 puts the shop's tile last.
    int shopPosition = 0;
    double smallBucketMaxValue = 77'777;
    double mediumBucketMaxValue = 500'000;
    double bigBucketMaxValue = 5'000'000;
    double minValue = 1'000;
    // The bounds of the share of a bet, in percent.
    float fillRateMax = 50;
    float fillRateMin = 4;

    // A missing field is 0, except a cap: a bucket that holds nothing must never be sold.
    static GoldenBucketSettings FromJson(const QJsonObject& record);
    QJsonObject ToJson() const;
};

// The golden bucket: it takes a share of every stake until it is full, and pays out when it is bought.
// Its size and product follow the player's purchase segment.
class GoldenBucketHandler {
public:
    static inline Event<> OnBucketValueChanged;
    // The bucket is full and its popup is due.
    static inline bool ShowMaxedPopup = false;

    static const GoldenBucketSettings& BucketSettings() { return bucketSettings; }
    static void SetBucketSettings(const GoldenBucketSettings& settings);
    static double MinValue() { return bucketSettings.minValue; }
    static int ShopPosition() { return std::clamp(bucketSettings.shopPosition, 0, 1); }

    static double BucketMaxCoinValue();
    // "1" to "3".
    static QString ShortID();
    static QString StoreID() { return "bucket" + ShortID(); }

    static double BucketValue();
    static void SetBucketValue(double value);
    // What a purchase pays.
    static double BucketCoinValue();
    static void SetBucketCoinValue(double coins) { SetBucketValue(coins); }
    static bool BucketMaxedOut() { return BucketValue() >= BucketMaxCoinValue(); }
    // The share of a bet, which falls as the bucket fills.
    static float FillRate();
    // Which of the three fill pictures shows; -1 for none.
    static int BucketCoinIconID();

    // Takes its share of a stake outside tournaments.
    static void AddCoins(double value);
    // The caller has read `BucketCoinValue` and pays it.
    static void BucketPurchased();

    // Both in local time; the minimum date for none.
    static DateTime MaxedoutTimestamp();
    static void SetMaxedoutTimestamp(DateTime time);
    static DateTime NotificationTimeStamp();
    static void SetNotificationTimeStamp(DateTime time);

    static qint64 NotificationRemainingSeconds();
    static void SetBucketLocalNotification();

private:
    static inline GoldenBucketSettings bucketSettings;
};
