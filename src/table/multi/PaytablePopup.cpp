/*
 * Passes a pressed bet column on to the table and shows the bet that comes back through UpdateBet,
 * so a press alone changes nothing here.
 */
#include "table/multi/PaytablePopup.h"

void PaytablePopup::OnCreate()
{
    uiPaytable->OnColumnPressed.AddListener(this, [this](int bet) { OnBetChosen.Invoke(bet); });
}

void PaytablePopup::Show(const Paytable& paytable)
{
    paytableTypeText = paytable.ModeName();
    uiPaytable->Setup(paytable);
    SetActive(true);
}

void PaytablePopup::UpdateBet(int bet)
{
    betNumberText = QString("BET %1 PER HAND").arg(bet);
    canBetDown = bet > 1;
    canBetUp = bet < PaytableRow::MAX_BET;
    uiPaytable->SetBet(bet);
}
