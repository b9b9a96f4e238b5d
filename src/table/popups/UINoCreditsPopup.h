#pragma once

#include "table/popups/TablePopup.h"

// Tells the player that the deal costs more than the wallet holds.
class UINoCreditsPopup : public TablePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show();
    Q_INVOKABLE void GetMoreCoinsButtonPressed();
};
