/*
 * Stores the bucket's value as text in the preferences and derives its cap, fill rate and product
 * from the settings and the player's segment, read anew on each call. `AddCoins` raises the value;
 * the stake that fills the bucket also marks the popup as due, saves to the cloud, notes the time
 * and plans a reminder. `BucketPurchased` cancels the reminder and starts over at the minimum. A
 * change of segment moves the cap, so a full bucket can stop being full without any coins moving.
 */
#include "shop/bucket/GoldenBucketHandler.h"

#include "backend/identity/PlayFabSegments.h"
#include "backend/session/PlayFabHandler.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/NumberExtensions.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/KXTime.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/framework/SVB.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

constexpr qint64 FIRST_REMINDER_SECONDS = 3 * 3600;
constexpr qint64 NEXT_REMINDER_SECONDS = 7 * 24 * 3600;

// 0 small, 1 medium, 2 big.
int BucketSize()
{
    // Relies on the segments being declared in ascending order: from `MiniWhale` up to just below
    // `SuperWhale` the size is 1.
    const PurchaseSegment segment = PlayFabSegments::CurrentPurchaseSegment();
    return segment >= PurchaseSegment::SuperWhale ? 2 : segment >= PurchaseSegment::MiniWhale ? 1 : 0;
}

DateTime StoredTime(const char* key)
{
    // A time that was never stored reads as the minimum date.
    return DateParser::Parse(Prefs::GetString(key, DateTime::MinValue().ToString()));
}

} // namespace

GoldenBucketSettings GoldenBucketSettings::FromJson(const QJsonObject& record)
{
    GoldenBucketSettings settings;
    // Only a positive number replaces a cap. Zero, a negative number or a text keeps the default,
    // such as 77,777 for the small bucket.
    const auto readCap = [&](const char* key, double& cap) {
        if (const double value = record[key].toDouble(); value > 0)
            cap = value;
    };
    settings.shopPosition = record["shopPosition"].toInt();
    readCap("smallBucketMaxValue", settings.smallBucketMaxValue);
    readCap("mediumBucketMaxValue", settings.mediumBucketMaxValue);
    readCap("bigBucketMaxValue", settings.bigBucketMaxValue);
    settings.minValue = record["minValue"].toDouble();
    settings.fillRateMax = static_cast<float>(record["fillRateMax"].toDouble());
    settings.fillRateMin = static_cast<float>(record["fillRateMin"].toDouble());
    return settings;
}

QJsonObject GoldenBucketSettings::ToJson() const
{
    return {{"shopPosition", shopPosition},
            {"smallBucketMaxValue", smallBucketMaxValue},
            {"mediumBucketMaxValue", mediumBucketMaxValue},
            {"bigBucketMaxValue", bigBucketMaxValue},
            {"minValue", minValue},
            {"fillRateMax", fillRateMax},
            {"fillRateMin", fillRateMin}};
}

void GoldenBucketHandler::SetBucketSettings(const GoldenBucketSettings& settings)
{
    bucketSettings = settings;
    Log::Info(QJsonDocument(settings.ToJson()).toJson(QJsonDocument::Compact));
}

double GoldenBucketHandler::BucketMaxCoinValue()
{
    const double caps[] = {bucketSettings.smallBucketMaxValue, bucketSettings.mediumBucketMaxValue,
                           bucketSettings.bigBucketMaxValue};
    return caps[BucketSize()];
}

QString GoldenBucketHandler::ShortID()
{
    return QString::number(BucketSize() + 1);
}

double GoldenBucketHandler::BucketValue()
{
    auto value = Format::ParseDouble(Prefs::GetString(PlayerPrefKeys::GOLDEN_BUCKET_VALUE));
    if (!value || *value < MinValue()) {
        value = MinValue();
        // Written directly, not through `SetBucketValue`, so that reading the value raises no
        // event. This repairs a missing, unreadable or too small value.
        Prefs::SetString(PlayerPrefKeys::GOLDEN_BUCKET_VALUE, Format::Double(*value));
    }
    // What lies above the cap stays stored, for the day when the bucket is bigger again.
    return std::min(*value, BucketMaxCoinValue());
}

void GoldenBucketHandler::SetBucketValue(double value)
{
    Prefs::SetString(PlayerPrefKeys::GOLDEN_BUCKET_VALUE, Format::Double(value));
    OnBucketValueChanged.Invoke();
}

double GoldenBucketHandler::BucketCoinValue()
{
    // Fractions stay in the bucket's value but are not paid: 1,234.9 pays 1,234.
    return std::floor(BucketValue());
}

float GoldenBucketHandler::FillRate()
{
    // Half of the share that is still empty. With a cap of 500,000, a value of 250,000 gives 0.25,
    // and 475,000 gives 0.025, which the default minimum of 4 percent lifts to 0.04.
    const float rate = (1 - static_cast<float>(BucketValue() / BucketMaxCoinValue())) * 0.5f;
    const float lowest = bucketSettings.fillRateMin / 100;
    // Not std::clamp: the server's bounds may be crossed.
    return rate < lowest ? lowest : std::min(rate, bucketSettings.fillRateMax / 100);
}

int GoldenBucketHandler::BucketCoinIconID()
{
    const double coins = BucketCoinValue();
    // A bucket at its minimum shows no coins. The second test covers an empty bucket when the
    // configured minimum is negative.
    if (coins <= MinValue() || coins <= 0)
        return -1;
    const double fraction = coins / BucketMaxCoinValue();
    // The limits themselves belong to the lower picture: with a cap of 500,000, 375,000 coins give
    // 1 and 375,001 give 2.
    return fraction > 0.75 ? 2 : fraction > 0.25 ? 1 : 0;
}

void GoldenBucketHandler::AddCoins(double value)
{
    // Lets the steps for a full bucket run only for the stake that fills it. It also protects a
    // stored surplus above the cap, which the write below would cut off.
    if (BucketMaxedOut())
        return;
    // With a cap of 500,000 and a value of 250,000, a stake of 1,000 adds 250.
    SetBucketValue(std::min(BucketValue() + FillRate() * value, BucketMaxCoinValue()));
    // Assigned either way, so a stake that leaves the bucket unfilled also withdraws a popup still
    // due from before, as after a rise of the cap.
    ShowMaxedPopup = BucketMaxedOut();
    if (ShowMaxedPopup) {
        PlayFabHandler::SaveDataToCloud(true);
        SetMaxedoutTimestamp(KXTime::Now());
        SetBucketLocalNotification();
    }
}

void GoldenBucketHandler::BucketPurchased()
{
    SVB::notifications.CancelNotification(GameNotification::BucketFull);
    // Logged before the reset, since it reports the coins and whether the bucket was full.
    FirebaseEventCreator::LogEvent("golden_bucket", {{"bucket_id", ShortID()},
                                                     {"coins_" + ShortID(), BucketCoinValue()},
                                                     {"maxed", QString(BucketMaxedOut() ? "true" : "false")}});
    SetBucketValue(MinValue());
    // With the minimum date stored, the next full bucket counts as not reminded lately and gets
    // the short first delay.
    SetNotificationTimeStamp(DateTime::MinValue());
}

DateTime GoldenBucketHandler::MaxedoutTimestamp()
{
    return StoredTime(PlayerPrefKeys::BucketMaxedOutTimestamp);
}

void GoldenBucketHandler::SetMaxedoutTimestamp(DateTime time)
{
    Prefs::SetString(PlayerPrefKeys::BucketMaxedOutTimestamp, time.ToString());
}

DateTime GoldenBucketHandler::NotificationTimeStamp()
{
    return StoredTime(PlayerPrefKeys::BucketNotificationTimestamp);
}

void GoldenBucketHandler::SetNotificationTimeStamp(DateTime time)
{
    Prefs::SetString(PlayerPrefKeys::BucketNotificationTimestamp, time.ToString());
}

qint64 GoldenBucketHandler::NotificationRemainingSeconds()
{
    // A time in the past gives 0, which `SetBucketLocalNotification` takes as no reminder pending.
    return std::max<qint64>((NotificationTimeStamp() - KXTime::Now()).WholeSeconds(), 0);
}

void GoldenBucketHandler::SetBucketLocalNotification()
{
    // Cancelled first, so that a repeated call replaces the reminder and a bucket that isn't full
    // keeps none.
    SVB::notifications.CancelNotification(GameNotification::BucketFull);
    if (!BucketMaxedOut())
        return;

    // A pending reminder keeps its time: with two hours left, it is scheduled again for 7,200
    // seconds.
    qint64 delay = NotificationRemainingSeconds();
    if (delay == 0) {
        // A player who was reminded within the last week is left in peace for another.
        const bool remindedLately = (KXTime::Now() - NotificationTimeStamp()).WholeSeconds() <= NEXT_REMINDER_SECONDS;
        // A reminder that was due two days ago leads to 604,800 seconds, one from eight days ago
        // to 10,800.
        delay = remindedLately ? NEXT_REMINDER_SECONDS : FIRST_REMINDER_SECONDS;
        // Stores when the reminder is due, not when it was planned, and does so even with
        // notifications off. A later call with them on continues from the time left.
        SetNotificationTimeStamp(KXTime::Now() + TimeSpan(delay * TimeSpan::TICKS_PER_SECOND));
    }
    if (IntExtension::Bool(Prefs::GetInt(PlayerPrefKeys::ShowNotifications)))
        SVB::notifications.ScheduleNotification(GameNotification::BucketFull, delay);
}
