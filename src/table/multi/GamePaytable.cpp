#include "table/multi/GamePaytable.h"

#include "table/views/JackpotPaytable.h"

void GamePaytable::Init(const Paytable& paytable)
{
    rows = paytable.rows;
    QStringList texts;
    for (const PaytableRow& row : rows)
        texts.append(row.cc.GetDisplayName());
    names = texts;
}

void GamePaytable::UpdateBet(int bet)
{
    QStringList texts;
    for (const PaytableRow& row : rows)
        texts.append(JackpotPaytable::PayText(row, bet, JackpotLink::Pool::Shown));
    pays = texts;
}
