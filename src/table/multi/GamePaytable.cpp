#include "table/multi/GamePaytable.h"

#include "foundation/layout/LayoutAdapters.h"
#include "table/views/JackpotPaytable.h"

namespace {

// On a tablet-shaped window the badges have more height than they need, and are drawn smaller.
constexpr double TABLET_SCALE = 0.77;
// How far each column moves outwards at full size. Scaled down, it stays where it is.
constexpr double FULL_SIZE_SHIFT = 25;

} // namespace

void GamePaytable::Init(const Paytable& paytable)
{
    rows = paytable.rows;
    QStringList texts;
    for (const PaytableRow& row : rows)
        texts.append(row.cc.GetDisplayName());
    names = texts;
    ShowPaytableModules();
}

void GamePaytable::ShowPaytableModules()
{
    columnScale = IPadPosition::IsIPad() ? TABLET_SCALE : 1;
    columnShift = (columnScale - TABLET_SCALE) / (1 - TABLET_SCALE) * FULL_SIZE_SHIFT;
}

void GamePaytable::UpdateBet(int bet)
{
    QStringList texts;
    for (const PaytableRow& row : rows)
        texts.append(JackpotPaytable::PayText(row, bet, JackpotLink::Pool::Shown));
    pays = texts;
}
