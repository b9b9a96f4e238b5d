#pragma once

#include <array>
#include <iterator>
#include <utility>

// Knuth's subtractive generator. Players see its sequence in the daily wheel's layout, so it must never change.
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    int Sample();
    // From 0 up to but not including `count`.
    int Next(int count);

private:
    std::array<int, 56> table{}; // entry 0 is not used
    int first = 0;
    int second = 21;
};

namespace ShuffleExtension {

template <class List>
void Shuffle(List& list, int seed)
{
    SeededRandom random(seed);
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
        std::swap(list[n - 1], list[random.Next(n)]);
}

} // namespace ShuffleExtension
