#pragma once

#include "table/popups/TablePopup.h"

// The denomination picker.
class UICreditsPopup : public TablePopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, creditsText)
    // Each has `coins`, `label`, `affordable` and `qualifies` (for the jackpot).
    VIEW_STATE(QVariantList, choices)
    VIEW_STATE(int, chosenCoins)

public:
    // For the jackpot's strip, which says whether the choice qualifies.
    static inline Event<> OnChosen;

    void Show(double playerCoins);

    Q_INVOKABLE void CreditsButtonPressed(int coins);
    Q_INVOKABLE void GetMoreCoinsButtonPressed();
    void CloseButtonPressed() override;

private:
    void ShowChoice();

    // Lingers to show the choice, and takes no other meanwhile.
    RoutineHandle hiding;
};
