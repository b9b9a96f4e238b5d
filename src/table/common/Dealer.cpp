/*
 * Passes cards between the undealt deck, the hand and the discards. Both ways of dealing overwrite
 * the hand, so Collect has to return the old one first.
 */
#include "table/common/Dealer.h"

#include "backend/statistics/StatsAccessor.h"

void Dealer::DealFromTop()
{
    for (Card& card : hand)
        card = TakeTop();
}

void Dealer::Deal(const Hand& cards)
{
    hand = cards;
    for (Card card : hand)
        std::erase(undealt, card);
}

void Dealer::Draw(const HoldPattern& holds)
{
    for (int position = 0; position < HAND_SIZE; ++position) {
        // Replaced cards wait among the discards and cannot be drawn again in this hand.
        if (!holds[position])
            discards.push_back(std::exchange(hand[position], TakeTop()));
    }
}

void Dealer::Collect()
{
    undealt.insert(undealt.end(), hand.begin(), hand.end());
    undealt.insert(undealt.end(), discards.begin(), discards.end());
    // The hand stays readable after this, so Collect belongs once to each deal; a second call
    // would add its cards again.
    discards.clear();
}

void Dealer::CountDrawn(Card card)
{
    if (card.value == Card::Value::WildTwo)
        StatsAccessor::SetDeucesDrawn(StatsAccessor::DeucesDrawn() + 1);
    else if (card.value == Card::Value::Joker)
        StatsAccessor::SetJokersDrawn(StatsAccessor::JokersDrawn() + 1);
}

Card Dealer::TakeTop()
{
    // The deck must hold at least one card here.
    const Card card = undealt.front();
    undealt.erase(undealt.begin());
    CountDrawn(card);
    return card;
}
