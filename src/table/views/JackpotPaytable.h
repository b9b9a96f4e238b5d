#pragma once

#include "engine/paytables/Paytable.h"
#include "table/TableLinks.h"

// Where a royal flush would win the jackpot too, paytables and badges show both together, in credits.
namespace JackpotPaytable {

// At the top bet. The player can switch this off.
bool ShowsJackpot(const CardCombination& combination);
QString Text(int credits, JackpotLink::Pool pool);
// What a paytable shows for any row and bet.
QString PayText(const PaytableRow& row, int bet, JackpotLink::Pool pool);

} // namespace JackpotPaytable
