#pragma once

#include "engine/paytables/Paytable.h"
#include "platform/scene/Component.h"

// The full paytable: a row for each winning hand and a column for each bet.
class UIPaytable : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QStringList, names)
    // Five for each row.
    VIEW_STATE(QStringList, pays)
    VIEW_STATE(int, bet, 1)
    // The row of the hand on the table, or -1.
    VIEW_STATE(int, markedRow, -1)
    // All but the marked row stand back, for the trainer's panel.
    VIEW_STATE(bool, faded)
    // How far the grid stands in from each side on a tall window.
    VIEW_STATE(double, insetX)

public:
    Event<int /*bet*/> OnColumnPressed;

    // Also fits the grid to the window's shape.
    void Setup(const Paytable& paytable);
    // Also redraws the jackpot.
    void SetBet(int betID);
    // A hand that wins nothing has no row.
    void HighlightRow(const CardCombination& combination);
    void HideHighlight() { markedRow = -1; }
    void FadeForTrainerFeedback() { faded = true; }
    void FadeAllIn() { faded = false; }

    Q_INVOKABLE void PaytableColumnPressed(int betID);

private:
    std::span<const PaytableRow> rows;
};
