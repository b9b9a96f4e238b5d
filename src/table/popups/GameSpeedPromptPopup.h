#pragma once

#include "table/popups/TablePopup.h"

// Tells a seasoned player, once, that the cards can be dealt faster.
class GameSpeedPromptPopup : public TablePopup {
    Q_OBJECT
    QML_ELEMENT

public:
    static bool HasSeenGamespeedPrompt();
    static void SetHasSeenGamespeedPrompt(bool seen);

    // A player who has left the default speed knows already.
    static void Show();
    // Does not use the prompt up. Does nothing in a scene without one.
    static void ShowForDebug();

    Q_INVOKABLE void OnOpenSettingsPressed();
};
