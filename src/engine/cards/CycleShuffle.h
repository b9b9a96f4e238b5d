#pragma once

#include "platform/device/Random.h"

#include <span>
#include <utility>

// The game's shuffle. Unlike Fisher-Yates it never swaps a place with itself, so every card moves.
template <class T>
void CycleShuffle(std::span<T> cards)
{
    for (int last = static_cast<int>(cards.size()) - 1; last > 0; --last)
        std::swap(cards[last], cards[Random::Range(0, last)]);
}
