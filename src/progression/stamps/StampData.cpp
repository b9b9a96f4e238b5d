/*
 * Keeps the stamps as one comma-separated string in the player prefs and works out counts,
 * averages and the claimable sum from it on each call. Only the event's config and the number of
 * stamps still to land live in memory. AddStamp and AddFreeStamp both go through Append, which
 * raises that number together with the list.
 */
#include "progression/stamps/StampData.h"

#include "backend/session/PlayFabHandler.h"
#include "backend/session/TitleData.h"
#include "foundation/PlayerPrefKeys.h"
#include "foundation/text/KXSerialize.h"
#include "foundation/time/KXTime.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/FirebaseEventCreator.h"

#include <numeric>

namespace {

// Does not check `count`, which must lie between 0 and the list's size; both callers see to that
// first.
double SumOfFirst(const QList<double>& stamps, qsizetype count)
{
    return std::accumulate(stamps.begin(), stamps.begin() + count, 0.0);
}

void Append(double coins)
{
    StampData::SetStampCoinsList(StampData::StampCoinsList() << coins);
    ++StampData::numberOfStampAnimatons;
}

} // namespace

void StampData::ReadConfig(const TitleData& data)
{
    if (SetByDebug)
        return;
    if (const auto record = data.Record("TwoStampEvent"))
        config = StampConfig{record->value("active").toBool(), record->value("endDate").toDouble()};
}

qint64 StampData::RemainingSeconds()
{
    if (!config)
        return 0;
    return KXTime::GetRemainingSeconds((KXTime::ParseFromTicks(config->endDate) - DateTime::UnixEpoch()).Ticks());
}

bool StampData::TwoStampsEventIsActive()
{
    return config && config->active && RemainingSeconds() > 0;
}

QList<double> StampData::StampCoinsList()
{
    QList<double> stamps;
    for (const QString& item :
         KXSerialize::DeserializeToFields(Prefs::GetString(PlayerPrefKeys::stampCoinsList), ',')) {
        if (const auto coins = KXSerialize::DeserializeField<double>(item))
            stamps.append(*coins);
        else
            Log::Warning("Dropped an unreadable stamp: " + item);
    }
    return stamps;
}

void StampData::SetStampCoinsList(const QList<double>& stamps)
{
    Prefs::SetString(PlayerPrefKeys::stampCoinsList, KXSerialize::Serialize(stamps, ","));
}

int StampData::CollectedStamps()
{
    return static_cast<int>(StampCoinsList().size());
}

int StampData::PendingStamps()
{
    // Writes the lower number back. With 6 held and 3 waiting, a paid card leaves 1 held, so 1 is
    // still to land.
    numberOfStampAnimatons = std::min(numberOfStampAnimatons, CollectedStamps());
    return numberOfStampAnimatons;
}

void StampData::AddStamp(double purchasedCoins, bool ignoreTwoStampEvent)
{
    Log::Info("AddStamp: " + Format::Double(FirebaseEventCreator::CoinBalance()) + " - " +
              Format::Double(purchasedCoins));
    const int earned = TwoStampsEventIsActive() && !ignoreTwoStampEvent ? 2 : 1;
    // Each stamp gets the full amount and its own event, sent after the append: from 4 held, a
    // double stamp reports 5 and 6.
    for (int stamp = 0; stamp < earned; ++stamp) {
        Append(purchasedCoins);
        FirebaseEventCreator::LogEvent("stamp_card", {{"earned", QString::number(CollectedStamps())}});
    }
    PlayFabHandler::SaveDataToCloud(true);
}

void StampData::AddFreeStamp()
{
    Append(0);
}

double StampData::GetPreviousAverage(int reduction)
{
    const QList<double> stamps = StampCoinsList();
    // A negative reduction counts as 0, and one that takes all stamps gives 0 instead of a
    // division by zero. Stamps of 100, 200 and 600 with a reduction of 1 give (100 + 200) / 2 =
    // 150.
    const qsizetype count = stamps.size() - std::max(reduction, 0);
    return count > 0 ? Format::RoundHalfEven(SumOfFirst(stamps, count) / static_cast<double>(count)) : 0;
}

double StampData::GetClaimableStampCoins()
{
    return CanClaimStampsReward() ? SumOfFirst(StampCoinsList(), maxStamps) : 0;
}

void StampData::RemoveClaimableStampCoins()
{
    // `sliced` needs at least maxStamps entries, hence the check. Stamps beyond the fifth stay and
    // begin the next card.
    if (CanClaimStampsReward())
        SetStampCoinsList(StampCoinsList().sliced(maxStamps));
}

int StampData::OldStampsCollected()
{
    return Prefs::GetInt(PlayerPrefKeys::stampsCollected);
}

double StampData::OldStampRewardCoins()
{
    return Format::ParseDouble(Prefs::GetString(PlayerPrefKeys::stampRewardCoins)).value_or(0);
}

void StampData::ConvertOldValuesIntoNew()
{
    // No card ever held so many; a count beyond this is damage, and would fill the memory with stamps.
    constexpr int MOST_OLD_STAMPS = 100;
    const int count = OldStampsCollected();
    const double total = OldStampRewardCoins();
    // Spreads the total evenly: 3 stamps and 900 coins become three of 300. They bypass Append, so
    // they do not wait to land.
    if (count > 0 && count <= MOST_OLD_STAMPS && total > 0)
        SetStampCoinsList(StampCoinsList() + QList<double>(count, total / count));
    // Cleared whether or not anything was converted, so a later call finds a count of 0 and adds
    // nothing.
    Prefs::SetString(PlayerPrefKeys::stampRewardCoins, "0");
    Prefs::SetInt(PlayerPrefKeys::stampsCollected, 0);
}
