#include "table/views/UIPaytable.h"

#include "foundation/core/HapticFeedbackController.h"
#include "foundation/layout/LayoutAdapters.h"
#include "table/single/GameCore.h"
#include "table/views/JackpotPaytable.h"

namespace {

// On a tall window the single-hand table's grid would spread its columns over the whole width; it keeps the width
// that it has at 16:9. The multi-hand table's overlay widens by as much, to put its bet buttons beside the grid.
constexpr double SINGLE_HAND_INSET = 135;
constexpr double MULTI_HAND_INSET = 170;

} // namespace

void UIPaytable::Setup(const Paytable& paytable)
{
    rows = paytable.rows;
    QStringList texts;
    for (const PaytableRow& row : rows)
        texts.append(row.cc.GetName());
    names = texts;
    const bool tall = IPhoneXResize::IsLargeScreen();
    insetX = !tall ? 0 : Find<GameCore>() ? SINGLE_HAND_INSET : MULTI_HAND_INSET;
}

void UIPaytable::SetBet(int betID)
{
    bet = betID;
    QStringList texts;
    for (const PaytableRow& row : rows) {
        for (int column = 1; column <= PaytableRow::MAX_BET; ++column)
            texts.append(JackpotPaytable::PayText(row, column, JackpotLink::Pool::UntilDeal));
    }
    pays = texts;
}

void UIPaytable::HighlightRow(const CardCombination& combination)
{
    const auto row = std::ranges::find(rows, combination, &PaytableRow::cc);
    markedRow = row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

void UIPaytable::PaytableColumnPressed(int betID)
{
    if (betID == PaytableRow::MAX_BET)
        HapticFeedbackController::Trigger(HapticFeedbackController::SelectionChange);
    OnColumnPressed.Invoke(betID);
}
