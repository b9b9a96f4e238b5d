#include "drive/Command.h"

#include "engine/cards/CycleShuffle.h"
#include "engine/cards/Deck.h"

#include <algorithm>
#include <deque>

namespace {

// One entry for each coming shuffle. A multi-hand deal shuffles a deck for every hand.
std::deque<QStringList> stacks;

bool IsNamed(Card card, const QString& name)
{
    if (name == "Jk")
        return card.value == Card::Value::Joker;
    const auto named = Card::Parse(name.toStdString());
    // A journey need not know whether the game's Twos are wild.
    return named == card || (card.value == Card::Value::WildTwo && named == Card{card.suit, Card::Value::Two});
}

void ShuffleAndStack(std::span<Card> cards)
{
    CycleShuffle(cards);
    if (stacks.empty())
        return;
    const QStringList names = stacks.front();
    stacks.pop_front();
    for (const QString& name : names) {
        const auto card = std::ranges::find_if(cards, [&](Card candidate) { return IsNamed(candidate, name); });
        if (card == cards.end())
            throw JourneyFailure("the deck has no " + name + " left to stack");
        std::swap(cards.front(), *card);
        cards = cards.subspan(1);
    }
}

const Command STACK("stack", [](Rig&, const Line& line) {
    for (const QString& name : line.Texts()) {
        if (name != "Jk" && !Card::Parse(name.toStdString()))
            throw JourneyFailure(name + " is not a card");
    }
    stacks.push_back(line.Texts());
    Deck::SetShuffler(ShuffleAndStack);
});

} // namespace
