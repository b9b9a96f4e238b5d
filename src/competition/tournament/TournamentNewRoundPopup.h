#pragma once

#include "competition/tournament/RoundEntryPopup.h"

// States the rules of a round, and starts it.
class TournamentNewRoundPopup : public RoundEntryPopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, dynamicRule1Text)
    VIEW_STATE(QString, dynamicRule2Text)
    VIEW_STATE(bool, firstRoundIsFree)
    VIEW_STATE(QString, bubbleText)

public:
    void Show();
    Q_INVOKABLE void OnStartRoundPressed() { BuyRound(); }
    void OnCloseButtonPressed() override;
};
