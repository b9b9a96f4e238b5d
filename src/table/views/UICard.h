#pragma once

#include "engine/cards/Card.h"
#include "platform/scene/Component.h"

// One card on a table. It turns over when told, and a touch holds it or, in a double-up, picks it.
class UICard : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, face)
    VIEW_STATE(bool, faceUp)
    VIEW_STATE(bool, isHolded)
    VIEW_STATE(bool, isDoubleUpGame)
    // The player's choice in the last double-up.
    VIEW_STATE(bool, isPicked)

public:
    // From the left.
    static QList<UICard*> In(const QQuickItem* row);

    bool isHoldable = false;
    Action onHoldChanged;
    Action onPicked;

    // The card that it was dealt, whatever it shows.
    Card GetCard() const { return card; }

    // Lets go of a hold or a pick.
    void Reset();
    // Shows the back at once, and the new face after the delay.
    void Flip(Card newCard, double flipDelay, bool muteSound = false);
    // The same for a new hand, in which the card can be held from the start.
    void Deal(Card newCard, double flipDelay, bool muteSound = false);
    void FaceDown(Card newCard);
    void FaceUp(double flipDelay, bool muteSound = false);
    // Silently, and only for show. No card shows the back.
    void FlipInstant(Card shown);

    // The other rows of the multi-hand table follow the main row's holds.
    void HoldSubCard(Card shown);
    void UnholdSubCard();

    Q_INVOKABLE void SelectCard();

Q_SIGNALS:
    void turnedOver();

private:
    Card card;
};
