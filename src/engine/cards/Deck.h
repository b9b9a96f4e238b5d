#pragma once

#include "engine/cards/Card.h"

#include <functional>
#include <span>
#include <vector>

// All the cards of one game, in order. A table deals from a copy of them.
struct Deck {
    using Shuffler = std::function<void(std::span<Card>)>;

    std::vector<Card> cards;

    // The tables' shuffle. Position 0 is the top of the deck.
    static void Shuffle(std::span<Card> cards);
    // Replaces it, so that a test can arrange a deal. An empty function restores the random one.
    static void SetShuffler(Shuffler shuffler);
};

// Clubs, diamonds, hearts and spades, each from Two to Ace. Jokers come before them.
Deck StandardDeck();
Deck DeucesWildDeck();
Deck JokerDeck();
Deck DoubleJokerDeck();
Deck DeucesAndJokerDeck();
