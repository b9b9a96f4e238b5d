#pragma once

#include "platform/scene/Component.h"

// The pile of coins that presents a reward. Its view plays from the start each time it is shown.
class CoinGainAnim : public Component {
    Q_OBJECT
    QML_ELEMENT
    // "0" to "3" are loose coins. "bag", "suitcase", "safe", "goldenSafe", "gift" and "box" arrive shut, and spring
    // open after 1.5 s.
    VIEW_OPTION(QString, pile, "0")

public:
    // Raised when a dismissed pile has faded away: a quiet moment for the consent popup.
    static inline Event<> OnDismissed;

    Q_INVOKABLE void OnHideButtonPressed();

private:
    Routine FadeAway();

    RoutineHandle fade;
};
