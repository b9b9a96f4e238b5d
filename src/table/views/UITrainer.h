#pragma once

#include "engine/cards/Card.h"
#include "platform/scene/Component.h"

// The trainer's panel: praise for a good hold, or the better one in small cards.
class UITrainer : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, isOptimal, true)
    // Empty until the second good hold running.
    VIEW_STATE(QString, optimalInARowText)
    // A face for each card to keep, and an empty text for each other.
    VIEW_STATE(QStringList, bestFaces)
    VIEW_STATE(bool, showsToolTip)
    VIEW_STATE(bool, isPreviewing)

public:
    // While a finger is on the panel, the table shows the better hold on its own cards.
    Event<Hand> OnPreviewBegan;
    Event<> OnPreviewEnded;

    void ShowOptimal();
    void ShowNotOptimal(const Hand& optimalHand);
    void Hide();

    Q_INVOKABLE void PointerEntered();
    Q_INVOKABLE void PointerExited();

private:
    Hand bestHold;
    int optimalCounter = 0;
};
