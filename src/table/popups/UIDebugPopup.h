#pragma once

#include "engine/cards/Deck.h"
#include "table/popups/TablePopup.h"

// The testers' card chooser: five cards for the deal and five for the draw, remembered on the device. Its buttons
// play an ordinary hand; the chosen cards never reach the deck.
class UIDebugPopup : public TablePopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QStringList, valueNames)
    VIEW_STATE(QStringList, suitNames)
    // Each of the ten has `value` and `suit`, which are places in those lists, and `face`.
    VIEW_STATE(QVariantList, cards)
    // No card is chosen twice.
    VIEW_STATE(bool, isValid)

public:
    void Init(const Deck& deck);
    void Show() { SetActive(true); }

    Q_INVOKABLE void ValueChanged(int slot, int index);
    Q_INVOKABLE void SuitChanged(int slot, int index);
    Q_INVOKABLE void DealPressed();
    Q_INVOKABLE void TriggerDebugDraw();

private:
    void Refresh();

    QList<Card::Value> valueList;
};
