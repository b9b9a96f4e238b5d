#pragma once

#include "platform/scene/Component.h"
#include "table/views/UICard.h"

// The cards of a double-up: the dealer's lies open, and the player picks one of the other four to beat it.
class DoubleUpRound {
public:
    enum class Outcome { Win, Tie, Loss };

    explicit DoubleUpRound(Component& table) : table(table) {}

    // At the pick, and again when all cards lie open.
    Event<Outcome> OnPicked;
    Event<Outcome> OnRevealed;

    // Deals from 52 natural cards, whatever the game.
    void Start(const QList<UICard*>& tableCards, double cardInterval);

private:
    void CardPicked(UICard* picked, double cardInterval);

    Component& table;
    QList<UICard*> cards;
};
