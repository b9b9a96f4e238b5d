/*
 * Builds the decks of the games from one recipe and shuffles cards for the tables.
 */
#include "engine/cards/Deck.h"

#include "engine/cards/CycleShuffle.h"

namespace {

// Shared by the whole process; while it is empty, Shuffle uses CycleShuffle.
Deck::Shuffler replacedShuffle;

Deck Build(int jokers, Card::Value two)
{
    Deck deck;
    // A joker's suit only tells it from the other one.
    for (int joker = 0; joker < jokers; ++joker)
        deck.cards.push_back({Card::SUITS[joker], Card::Value::Joker});
    for (const Card::Suit suit : Card::SUITS) {
        deck.cards.push_back({suit, two});
        // Starts at 1 because the Two, natural or wild, was added just above. The deck ends up
        // with 52 cards plus the jokers.
        for (int rank = 1; rank < Card::RANK_COUNT; ++rank)
            deck.cards.push_back({suit, static_cast<Card::Value>(rank)});
    }
    return deck;
}

} // namespace

void Deck::Shuffle(std::span<Card> cards)
{
    if (replacedShuffle)
        replacedShuffle(cards);
    else
        CycleShuffle(cards);
}

void Deck::SetShuffler(Shuffler shuffler)
{
    replacedShuffle = std::move(shuffler);
}

Deck StandardDeck()
{
    return Build(0, Card::Value::Two);
}

Deck DeucesWildDeck()
{
    return Build(0, Card::Value::WildTwo);
}

Deck JokerDeck()
{
    return Build(1, Card::Value::Two);
}

Deck DoubleJokerDeck()
{
    return Build(2, Card::Value::Two);
}

Deck DeucesAndJokerDeck()
{
    return Build(1, Card::Value::WildTwo);
}
