/*
 * Builds a card's picture name from a rank character and a suit letter; blanks and jokers carry no
 * suit.
 */
#include "table/views/UICardFaces.h"

QString UICardFaces::NameOf(Card card)
{
    // Suit values step by RANK_COUNT, so the division yields 0 to 3.
    const char suit = "shdc"[static_cast<int>(card.suit) / Card::RANK_COUNT];
    switch (card.value) {
    case Card::Value::Nothing:
        return {};
    case Card::Value::Joker:
        return "Jk";
    case Card::Value::WildTwo:
        return QString("wild2") + suit;
    default:
        return QString(QChar("23456789TJQKA"[static_cast<int>(card.value)])) + suit;
    }
}
