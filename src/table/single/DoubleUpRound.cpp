/*
 * Deals five cards, turns the dealer's, and waits for UICard to report a tap on one of the others.
 * The outcome is settled and announced at that tap; the cards that turn afterwards only delay the
 * second event.
 */
#include "table/single/DoubleUpRound.h"

#include "engine/cards/Deck.h"

namespace {

// For the player to take in the picked card before the others turn.
constexpr double SUSPENSE_SECONDS = 0.5;

} // namespace

void DoubleUpRound::Start(const QList<UICard*>& tableCards, double cardInterval)
{
    cards = tableCards;
    Deck deck = StandardDeck();
    Deck::Shuffle(deck.cards);
    for (int position = 0; position < HAND_SIZE; ++position) {
        UICard* card = cards[position];
        card->Reset();
        card->FaceDown(deck.cards[position]);
        card->isDoubleUpGame = position > 0;
        card->onPicked = {&table, [this, card, cardInterval] { CardPicked(card, cardInterval); }};
    }
    cards.front()->FaceUp(0);
}

void DoubleUpRound::CardPicked(UICard* picked, double cardInterval)
{
    // Values alone decide, so equal values of different suits tie.
    const auto order = picked->GetCard().value <=> cards.front()->GetCard().value;
    const Outcome outcome = order > 0 ? Outcome::Win : order == 0 ? Outcome::Tie : Outcome::Loss;
    OnPicked.Invoke(outcome);

    double delay = SUSPENSE_SECONDS;
    for (UICard* card : cards.sliced(1)) {
        // Cleared on the picked card too, so no second tap can start another outcome.
        card->isDoubleUpGame = false;
        if (card != picked) {
            // With an interval of 0.1, the three others turn after 0.7, 0.9 and 1.1 seconds, and
            // OnRevealed follows at 1.1.
            delay += 2 * cardInterval;
            card->FaceUp(delay);
        }
    }
    table.CallAfter(delay, [this, outcome] { OnRevealed.Invoke(outcome); });
}
