/*
 * Decides whether a royal flush is shown with the jackpot, and turns the pool into credits of the
 * stored denomination to add to the ordinary pay.
 */
#include "table/views/JackpotPaytable.h"

#include "foundation/PlayerPrefKeys.h"
#include "foundation/time/KXNetwork.h"
#include "platform/storage/Prefs.h"
#include "wallet/Denomination.h"
#include "wallet/TableState.h"

bool JackpotPaytable::ShowsJackpot(const CardCombination& combination)
{
    return combination.IsJackpotRoyal() && Denomination::Stored() >= JackpotLink::qualifierCoins() &&
           KXNetwork::InternetReachable && !TableState::isTournament &&
           Prefs::GetInt(PlayerPrefKeys::HidePaytableJackpot) == 0;
}

QString JackpotPaytable::Text(int credits, JackpotLink::Pool pool)
{
    // A pool of 123450 coins at denomination 100 gives 1234 whole credits, and with 4000 for the
    // hand the text is 5234. The 'f' format keeps large sums out of exponent notation.
    return QString::number(std::floor(JackpotLink::pool(pool) / Denomination::Stored()) + credits, 'f', 0);
}

QString JackpotPaytable::PayText(const PaytableRow& row, int bet, JackpotLink::Pool pool)
{
    const int credits = row.PayColumn(bet);
    return bet == PaytableRow::MAX_BET && ShowsJackpot(row.cc) ? Text(credits, pool) : QString::number(credits);
}
