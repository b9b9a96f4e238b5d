#include "platform/device/Random.h"

#include <QRandomGenerator>

#include <cmath>

namespace {

QRandomGenerator& Generator()
{
    static QRandomGenerator generator = QRandomGenerator::securelySeeded();
    return generator;
}

} // namespace

int Random::Range(int min, int max)
{
    // The 64-bit form draws again where the 32-bit one would favour some numbers slightly.
    return max <= min ? min : static_cast<int>(Generator().bounded(qint64{min}, qint64{max}));
}

float Random::Range(float min, float max)
{
    constexpr int STEPS = 1 << 24;
    return std::lerp(min, max, static_cast<float>(Range(0, STEPS + 1)) / STEPS);
}

void Random::Seed(quint64 seed)
{
    const quint32 words[] = {static_cast<quint32>(seed), static_cast<quint32>(seed >> 32)};
    Generator() = QRandomGenerator(words);
}
