/*
 * Holds the balance in memory and writes it to the preferences as text on each change. Init has to
 * run before coins are added, or the sum starts from 0 and overwrites the stored balance. The
 * reward amounts are worked out on each call, so a sale or a new ad segment counts at once.
 */
#include "wallet/CoinHandler.h"

#include "backend/identity/PlayFabSegments.h"
#include "foundation/PlayerPrefKeys.h"
#include "platform/core/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "services/analytics/FirebaseEventCreator.h"

namespace {

double WatchAdBaseCoins()
{
    switch (PlayFabSegments::CurrentAdSegment) {
    case AdSegment::AdWhale:
        return 150;
    case AdSegment::EngagedUser:
        return 100;
    default:
        return 50;
    }
}

double SaleFactor()
{
    return CoinHandler::isSaleActive() ? 2 : 1;
}

} // namespace

void CoinHandler::Init()
{
    if (Prefs::GetString(PlayerPrefKeys::Coins).isEmpty())
        Prefs::SetString(PlayerPrefKeys::Coins, "0");
    // Text that can't be parsed counts as 0.
    currentCoins = std::floor(Format::ParseDouble(Prefs::GetString(PlayerPrefKeys::Coins)).value_or(0));
}

void CoinHandler::AddCoins(double coins)
{
    currentCoins += coins;
    // Seventeen significant digits bring the same double back when it is read.
    Prefs::SetString(PlayerPrefKeys::Coins, Format::G17(currentCoins));
}

void CoinHandler::RewardStartingCoins()
{
    Log::Info("RewardStartingCoins: " + Format::Double(StartingBlance));
    AddCoins(StartingBlance);
    // Logged after the coins are added, so the balance includes them.
    FirebaseEventCreator::LogEvent("coin_economy",
                                   {{"coin_balance", currentCoins}, {"coins_earned_install", StartingBlance}});
}

double CoinHandler::TwoHourBonus()
{
    return BaseTwoHourBonus * SaleFactor();
}

double CoinHandler::CoinsForWatchAd()
{
    return WatchAdBaseCoins() * SaleFactor();
}

double CoinHandler::CoinsForWatchAdLimitedOffer()
{
    // An engaged user gets 200 here, sale or not, and 1000 when low on coins.
    return WatchAdBaseCoins() * 2;
}

double CoinHandler::CoinsForWatchAdLowOnCoins()
{
    return WatchAdBaseCoins() * 10;
}
