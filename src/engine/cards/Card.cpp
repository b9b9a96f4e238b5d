/*
 * Builds readable names for cards from tables indexed by the enum values.
 */
#include "engine/cards/Card.h"

QString Card::Name(Suit suit)
{
    static constexpr std::array NAMES{"Spade", "Heart", "Diamond", "Club"};
    // Suit numbers are 13 apart, so Club, 39, becomes index 3.
    return NAMES.at(static_cast<size_t>(suit) / RANK_COUNT);
}

QString Card::Name(Value value)
{
    // Must keep the order of Card::Value.
    static constexpr std::array NAMES{"Two", "Three", "Four",  "Five", "Six", "Seven", "Eight",   "Nine",
                                      "Ten", "Jack",  "Queen", "King", "Ace", "Joker", "WildTwo", "Nothing"};
    return NAMES.at(static_cast<size_t>(value));
}

QString Card::ToString() const
{
    return Name(value) + '/' + Name(suit);
}
