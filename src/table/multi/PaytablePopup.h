#pragma once

#include "table/popups/TablePopup.h"
#include "table/views/UIPaytable.h"

// The multi-hand table's full paytable, in which the bet can be chosen.
class PaytablePopup : public TablePopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, paytableTypeText)
    VIEW_STATE(QString, betNumberText)
    VIEW_STATE(bool, canBetDown)
    VIEW_STATE(bool, canBetUp)
    VIEW_ITEM(UIPaytable, uiPaytable)

public:
    // The table answers with `UpdateBet`.
    Event<int> OnBetChosen;

    void Show(const Paytable& paytable);
    void UpdateBet(int bet);

    Q_INVOKABLE void BetUpButtonPressed() { OnBetChosen.Invoke(uiPaytable->bet + 1); }
    Q_INVOKABLE void BetDownButtonPressed() { OnBetChosen.Invoke(uiPaytable->bet - 1); }

protected:
    void OnCreate() override;
};
