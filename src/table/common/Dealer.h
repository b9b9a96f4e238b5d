#pragma once

#include "engine/cards/Deck.h"
#include "engine/trainer/Trainer.h"

// One deck and the hand that is dealt from it. Cards go back under the deck after each hand, so the next shuffle
// starts from the order that play left.
class Dealer {
public:
    Dealer() = default;
    explicit Dealer(const Deck& deck) : undealt(deck.cards) {}

    const Hand& Cards() const { return hand; }
    // Top card first.
    const std::vector<Card>& Undealt() const { return undealt; }

    void Shuffle() { Deck::Shuffle(undealt); }
    void DealFromTop();
    // Picks these very cards out of the deck.
    void Deal(const Hand& cards);
    // Replaces the cards that are not held, from the left.
    void Draw(const HoldPattern& holds);
    void Collect();

    // Adds a wild card to the player's statistics. Cards off the top are counted already.
    static void CountDrawn(Card card);

private:
    Card TakeTop();

    std::vector<Card> undealt;
    std::vector<Card> discards;
    Hand hand;
};
