#pragma once

#include "table/popups/TablePopup.h"

// Explains the double-up, once, whether the player then goes on or not.
class DoubleUpPopup : public TablePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool HasBeenSeen();

    void Show(Action onCollect);
    Q_INVOKABLE void CollectButtonPressed();

private:
    Action OnCloseAction;
};
