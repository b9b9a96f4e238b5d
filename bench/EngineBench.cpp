/*
 * Times two parts of the engine with Google Benchmark, in two game modes each: finding the
 * combination of a hand, and the trainer's rating of a hold. Inputs are built before the timed
 * loops. The replaced `operator new` feeds a counter that the hand benchmark reads around each
 * batch.
 */
#include "engine/HandDetector.h"
#include "engine/trainer/Trainer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <random>

namespace {

// One counter per thread, so counting needs no lock and other threads' allocations stay out of the
// figure.
thread_local size_t allocations = 0;

// Far more hands than a branch predictor can learn.
std::vector<Hand> RandomHands(std::vector<Card> cards)
{
    // Default seed, so every run judges the same hands.
    std::mt19937 generator;
    std::vector<Hand> hands(1 << 17);
    for (Hand& hand : hands) {
        std::ranges::shuffle(cards, generator);
        std::copy_n(cards.begin(), HAND_SIZE, hand.begin());
    }
    return hands;
}

void JudgeHand(benchmark::State& state, GameModeType mode)
{
    const Paytable paytable(mode);
    const std::vector<Hand> hands = RandomHands(paytable.deck.cards);
    HandDetector* detector = HandDetector::instance();
    // The detector is shared between runs, so each sets its own paytable before timing.
    detector->SetPaytable(paytable);

    size_t allocated = 0;
    // A whole pass counts as 131,072 iterations, which makes the reported time that of one hand.
    while (state.KeepRunningBatch(std::ssize(hands))) {
        const size_t before = allocations;
        for (const Hand& hand : hands)
            benchmark::DoNotOptimize(&detector->GetHandCombination(hand));
        allocated += allocations - before;
    }
    // A total over all passes, not an average per hand.
    state.counters["allocations"] = static_cast<double>(allocated);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(JudgeHand, JacksOrBetter, GameModeType::JacksOrBetter);
BENCHMARK_CAPTURE(JudgeHand, DeucesWild, GameModeType::DeucesWild);

// The slowest step: nothing is held, so every draw is a new hand.
void TrainerStep(benchmark::State& state, GameModeType mode)
{
    const Paytable paytable(mode);
    std::vector<int> remaining(paytable.deck.cards.size() - HAND_SIZE);
    std::transform(paytable.deck.cards.begin() + HAND_SIZE, paytable.deck.cards.end(), remaining.begin(),
                   std::mem_fn(&Card::Code));
    while (state.KeepRunning())
        benchmark::DoNotOptimize(Trainer::RateHold({}, {}, remaining, paytable, PaytableRow::MAX_BET));
}
BENCHMARK_CAPTURE(TrainerStep, JacksOrBetter, GameModeType::JacksOrBetter)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TrainerStep, DeucesWild, GameModeType::DeucesWild)->Unit(benchmark::kMillisecond);

} // namespace

// Counts for the "allocations" column. Not inlined, or GCC takes the pairing with `free` for a mistake.
[[gnu::noinline]] void* operator new(size_t size)
{
    ++allocations;
    // `malloc(0)` may return null, which would read as a failure here, so at least one byte is
    // asked for.
    if (void* memory = std::malloc(std::max<size_t>(size, 1)))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
