#include "platform/device/Random.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

quint64& State()
{
    static quint64 state = QRandomGenerator::system()->generate64();
    return state;
}

// SplitMix64: sound, and quick enough for the trainer, which draws some 50,000 numbers in a frame.
quint32 Next()
{
    quint64 bits = State() += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<quint32>((bits ^ (bits >> 31)) >> 32);
}

} // namespace

int Random::Range(int min, int max)
{
    if (max <= min)
        return min;
    const quint32 size = static_cast<quint32>(max) - static_cast<quint32>(min);
    for (;;) {
        // The product's high half is the answer. A few low halves would favour some answers, and draw again.
        const quint64 product = quint64{Next()} * size;
        const auto low = static_cast<quint32>(product);
        if (low >= size || low >= -size % size)
            return static_cast<int>(min + static_cast<qint64>(product >> 32));
    }
}

float Random::Range(float min, float max)
{
    constexpr int STEPS = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Range(0, STEPS + 1)) / STEPS);
}

void Random::Seed(quint64 seed)
{
    State() = seed;
}
