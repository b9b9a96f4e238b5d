#pragma once

#include "engine/paytables/Paytable.h"
#include "engine/rules/HandViews.h"

// Names a hand by the first row of a paytable that it matches. Judging a hand allocates nothing.
// Everyone shares the one detector, so set the paytable before judging.
class HandDetector {
public:
    static constexpr CardCombination CardCombinationNone{};

    static HandDetector* instance();

    void SetPaytable(const Paytable& paytable) { rows = paytable.rows; }

    // `CardCombinationNone` for no win. The reference is good for the life of the process.
    const CardCombination& GetHandCombination(const Hand& hand);
    // "NONE" for no win.
    QString GetHandCombinationID(const Hand& hand);
    // The pay in credits.
    int GetCoinValueForHand(const HandCodes& hand, int betNumber);

    // Of the hand judged last.
    int CurrNumberOfWildCards() const { return views.currNumberOfWildCards; }

private:
    HandDetector() = default;

    const PaytableRow* FindRow(const HandCodes& hand);

    std::span<const PaytableRow> rows;
    HandViews views;
};
