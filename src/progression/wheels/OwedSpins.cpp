/*
 * Keeps two preferences: a comma-separated list of the premium spins still owed, and the amount of
 * an unpaid free win. `Add` and `Remove` edit the list as spins are delivered and paid. `PayAll`
 * settles whatever is left of both and shows one popup for the sum.
 */
#include "progression/wheels/OwedSpins.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Format.h"
#include "progression/stamps/StampData.h"
#include "progression/wheels/SpinningWheelData.h"
#include "wallet/CoinHandler.h"
#include "wallet/rewards/GlobalShopHandler.h"

namespace {

QStringList Owed()
{
    return Prefs::GetString(PlayerPrefKeys::OWED_PREMIUM_SPINS).split(',', Qt::SkipEmptyParts);
}

void SetOwed(const QStringList& productIDs)
{
    Prefs::SetString(PlayerPrefKeys::OWED_PREMIUM_SPINS, productIDs.join(','));
}

double PayFreeWin()
{
    const auto coins =
        static_cast<double>(Format::ParseInt64(Prefs::GetString(PlayerPrefKeys::OWED_WHEEL_WIN)).value_or(0));
    if (coins <= 0)
        return 0;
    // Cleared before the coins are added, so that a quit in between cannot pay the win twice.
    OwedSpins::SetFreeWin(0);
    CoinHandler::Init();
    CoinHandler::AddCoins(coins);
    return coins;
}

} // namespace

void OwedSpins::Add(const QString& productID)
{
    if (!SpinningWheelData::GetPremiumSpinFromProductID(productID))
        return;
    SetOwed(Owed() << productID);
    OnAdded.Invoke();
}

void OwedSpins::Remove(const QString& productID)
{
    QStringList owed = Owed();
    // Takes out one entry only: the same product bought twice is listed twice and owes two spins.
    if (owed.removeOne(productID))
        SetOwed(owed);
}

void OwedSpins::SetFreeWin(double coins)
{
    // Whole digits without an exponent, which `PayFreeWin` can parse back; 863.8 is kept as 864.
    Prefs::SetString(PlayerPrefKeys::OWED_WHEEL_WIN, QString::number(coins, 'f', 0));
}

void OwedSpins::PayAll()
{
    double total = PayFreeWin();
    // `Owed` returns a list of its own, so removing entries from the preference does not disturb
    // the loop.
    for (const QString& productID : Owed()) {
        Remove(productID);
        if (const PremiumSpinProduct* spin = SpinningWheelData::GetPremiumSpinFromProductID(productID)) {
            CoinHandler::Init();
            CoinHandler::AddCoins(spin->coins);
            StampData::AddStamp(spin->coins, true);
            total += spin->coins;
        }
    }
    if (total > 0)
        GlobalShopHandler::ShowPurchaseSuccess(total);
}
