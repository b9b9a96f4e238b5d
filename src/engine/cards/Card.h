#pragma once

#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

struct Card {
    // A suit's number is its offset in the card code.
    enum class Suit { Spade = 0, Heart = 13, Diamond = 26, Club = 39 };
    enum class Value {
        Two,
        Three,
        Four,
        Five,
        Six,
        Seven,
        Eight,
        Nine,
        Ten,
        Jack,
        Queen,
        King,
        Ace,
        Joker,
        WildTwo,
        Nothing // no card: a view shows the back
    };

    static constexpr int RANK_COUNT = 13;
    // The code of every wild card. It sorts after the natural ones, 0 to 51.
    static constexpr int WILD_CODE = 999;
    // In the order of a new deck.
    static constexpr std::array SUITS{Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};

    Suit suit = Suit::Spade;
    Value value = Value::Nothing;

    // No deck holds a card twice, so equal faces are the same card.
    bool operator==(const Card&) const = default;

    constexpr bool IsWild() const { return value == Value::Joker || value == Value::WildTwo; }
    constexpr int Code() const { return IsWild() ? WILD_CODE : static_cast<int>(suit) + static_cast<int>(value); }

    static QString Name(Suit suit);
    static QString Name(Value value);
    // "Queen/Heart".
    QString ToString() const;

    // Reads a value and a suit, as in "Qh" and "Ts". "*c" is the Club joker and "Wd" the wild Two of diamonds.
    static constexpr std::optional<Card> Parse(std::string_view text)
    {
        if (text.size() != 2)
            return {};
        const size_t value = std::string_view("23456789TJQKA*W").find(text[0]);
        const size_t suit = std::string_view("cdhs").find(text[1]);
        if (value == text.npos || suit == text.npos)
            return {};
        return Card{SUITS[suit], static_cast<Value>(value)};
    }
};

inline constexpr int HAND_SIZE = 5;

// Both in the order of the table's positions, from the left.
using Hand = std::array<Card, HAND_SIZE>;
using HandCodes = std::array<int, HAND_SIZE>;

constexpr HandCodes CodesOf(const Hand& hand)
{
    return {hand[0].Code(), hand[1].Code(), hand[2].Code(), hand[3].Code(), hand[4].Code()};
}

// For hands written in the code: "Ac Wh Qc Tc Kc". Throws at a misspelt one, which a constant does when compiled.
constexpr Hand MakeHand(std::string_view text)
{
    if (text.size() != 3 * HAND_SIZE - 1)
        throw std::invalid_argument("A hand has five cards");
    Hand hand;
    for (size_t position = 0; position < hand.size(); ++position)
        hand[position] = Card::Parse(text.substr(3 * position, 2)).value();
    return hand;
}
