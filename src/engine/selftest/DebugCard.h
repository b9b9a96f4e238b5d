#pragma once

#include "platform/scene/Component.h"

// One card slot of the testers' card chooser: the chosen places in its two drop-down lists.
class DebugCard : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Among the values of the deck's clubs, in deck order.
    VIEW_OPTION(int, value)
    // In `Card::SUITS`.
    VIEW_OPTION(int, suit)
};
