/*
 * Keeps the chosen coin value in the preferences and shortens it for display.
 */
#include "wallet/Denomination.h"

#include "foundation/PlayerPrefKeys.h"
#include "platform/storage/Prefs.h"

int Denomination::Stored()
{
    constexpr int FIRST_CHOICE = 5;
    const int stored = Prefs::GetInt(PlayerPrefKeys::CoinsPerBet);
    // A missing or non-positive entry falls back to 5.
    return stored >= 1 ? stored : FIRST_CHOICE;
}

void Denomination::Store(int coinsPerBet)
{
    Prefs::SetInt(PlayerPrefKeys::CoinsPerBet, coinsPerBet);
}

QString Denomination::Label(int coinsPerBet)
{
    // Whole division drops the remainder: 2'500 coins give "$25", and 2'500'000 give 25'000
    // dollars and so "$25k".
    const int dollars = coinsPerBet / 100;
    if (dollars == 0)
        return QString("%1¢").arg(coinsPerBet);
    if (dollars < 1'000)
        return QString("$%1").arg(dollars);
    if (dollars < 1'000'000)
        return QString("$%1k").arg(dollars / 1'000);
    return QString("$%1M").arg(dollars / 1'000'000);
}
