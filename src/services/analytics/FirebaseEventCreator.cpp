/*
 * Sends events to app analytics and computes the values they share from stored preferences. The
 * stakes of recent deals are kept as one comma-separated string; their average divides the coin
 * balance to give the hands remaining.
 */
#include "services/analytics/FirebaseEventCreator.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/services/Attribution.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "services/analytics/FirebaseInitializer.h"

namespace {

constexpr int BETS_KEPT = 100;
constexpr double AVERAGE_WITHOUT_BETS = 0.1;

// Oldest first, without the entries that are no stake.
QStringList StoredBets()
{
    QStringList bets = Prefs::GetString(PlayerPrefKeys::Last100Bets).split(',');
    // Also drops text that is not a number, so callers may dereference the parsed value of
    // whatever is left.
    bets.removeIf([](const QString& bet) { return Format::ParseDouble(bet).value_or(0) <= 0; });
    return bets;
}

} // namespace

void FirebaseEventCreator::LogEvent(const QString& name, const QList<Parameter>& parameters)
{
    if (FirebaseInitializer::isInitialized)
        AppAnalytics::Get().LogEvent(name, parameters);
    // Logged even when the event itself was dropped.
    DebugLog(name);
}

void FirebaseEventCreator::DebugLog(const QString& name)
{
    Log::Info("Firebase Event: " + name);
}

double FirebaseEventCreator::GetAvgBetLast100Hands()
{
    const QStringList bets = StoredBets();
    // Keeps the average above zero, as HandsRemaining divides by it: a balance of 50 without bets
    // gives 50 / 0.1 = 500 hands.
    if (bets.isEmpty())
        return AVERAGE_WITHOUT_BETS;
    double sum = 0;
    for (const QString& bet : bets)
        sum += *Format::ParseDouble(bet);
    return sum / static_cast<double>(bets.size());
}

void FirebaseEventCreator::SetAvgBetLast100Hands(float bet)
{
    QStringList bets = StoredBets();
    // With 100 stored, the oldest goes and 99 remain, so the append makes 100 again.
    if (bets.size() >= BETS_KEPT)
        bets.removeFirst();
    bets.append(Format::Float(bet));
    Prefs::SetString(PlayerPrefKeys::Last100Bets, bets.join(','));
}

QString FirebaseEventCreator::GetTrafficSource()
{
    QString source;
    // The source stays empty if the tracker name could not be fetched.
    Guarded([&] { source = Attribution::Get().TrackerName(); });
    if (!source.isEmpty())
        Log::Info("source: " + source);
    return source;
}

double FirebaseEventCreator::CoinBalance()
{
    return Format::ParseDouble(Prefs::GetString(PlayerPrefKeys::Coins)).value_or(0);
}

QList<Parameter> FirebaseEventCreator::BaseParameters()
{
    return {{"coin_balance", CoinBalance()},
            {"revenue", LocalLifetimeRevenue},
            {"hands_remaining", HandsRemaining()},
            {"traffic_source", GetTrafficSource()}};
}
