#include "table/views/UIPaytable.h"

#include "foundation/core/HapticFeedbackController.h"
#include "table/views/JackpotPaytable.h"

void UIPaytable::Setup(const Paytable& paytable)
{
    rows = paytable.rows;
    QStringList texts;
    for (const PaytableRow& row : rows)
        texts.append(row.cc.GetName());
    names = texts;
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
