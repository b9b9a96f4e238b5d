/*
 * Expands a seed into 55 table entries, then draws numbers by subtracting one entry from another
 * and storing the result back. A seed fixes the whole sequence, so the order of these steps
 * matters.
 */
#include "foundation/helpers/ShuffleExtension.h"

#include <limits>

namespace {

constexpr int MBIG = std::numeric_limits<int>::max();
constexpr int MSEED = 161803398;

// Large seeds overflow the difference, which must then wrap.
int Subtract(int a, int b)
{
    const int difference = static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
    return difference < 0 ? difference + MBIG : difference;
}

} // namespace

SeededRandom::SeededRandom(int seed)
{
    // The smallest int has no positive counterpart, so `std::abs` cannot take it.
    int mj = MSEED - (seed == std::numeric_limits<int>::min() ? MBIG : std::abs(seed));
    int mk = 1;
    table[55] = mj;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on fill entries 1 to 54 once
        // each.
        table[21 * i % 55] = mk;
        mk = Subtract(std::exchange(mj, mk), table[21 * i % 55]);
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= 55; ++i)
            table[i] = Subtract(table[i], table[1 + (i + 30) % 55]);
    }
}

int SeededRandom::Sample()
{
    first = first % 55 + 1;
    second = second % 55 + 1;
    // The cap keeps the fraction in `Next` below 1, so `count` itself is not returned.
    return table[first] = std::min(Subtract(table[first], table[second]), MBIG - 1);
}

int SeededRandom::Next(int count)
{
    return static_cast<int>(Sample() * (1.0 / MBIG) * count);
}
