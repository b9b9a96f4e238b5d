#include "engine/trainer/Trainer.h"

#include "engine/HandDetector.h"
#include "engine/cards/CycleShuffle.h"
#include "services/analytics/CrashlyticsLogCreator.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

namespace {

constexpr int DRAWS = 1000;
// Dropped at each end, so that one lucky royal flush does not decide the advice.
constexpr int OUTLIERS = 10;

// Counts down in binary from holding everything to holding nothing.
HoldPattern NthPattern(size_t index)
{
    HoldPattern hold;
    for (int position = 0; position < HAND_SIZE; ++position)
        hold[position] = !(index >> (HAND_SIZE - 1 - position) & 1);
    return hold;
}

// Our own sort, because the order of ties picks the advice and must not differ between standard libraries.
void Quicksort(std::span<RatedHold> holds, int left, int right)
{
    const int pivot = holds[(left + right) / 2].credits;
    int low = left;
    int high = right;
    while (low <= high) {
        while (holds[low].credits < pivot)
            ++low;
        while (holds[high].credits > pivot)
            --high;
        if (low <= high)
            std::swap(holds[low++], holds[high--]);
    }
    if (left < high)
        Quicksort(holds, left, high);
    if (low < right)
        Quicksort(holds, low, right);
}

void LogStart(const Hand& hand, const Paytable& paytable)
{
    CrashlyticsLogCreator::Log("Trainer - Start trainer for: " + paytable.ModeName());
    Log::Info("Start trainer for: " + paytable.ModeName());
    QStringList cards;
    for (const Card& card : hand)
        cards << card.ToString();
    Log::Info("HAND: " + cards.join(" - "));
}

void LogRating(const RatedHold& rated)
{
    QStringList flags;
    for (const bool held : rated.hold)
        flags << (held ? "1" : "0");
    Log::Info(flags.join(" | ") + " -> " + QString::number(rated.credits));
}

} // namespace

int TrainerResult::CreditsFor(const HoldPattern& hold) const
{
    const auto rated = std::ranges::find(holds, hold, &RatedHold::hold);
    return rated == holds.end() ? 0 : rated->credits;
}

Routine Trainer::checkOdds(std::vector<Card> deck, Hand hand, Paytable paytable, int betIncrement,
                           Callback<TrainerResult> onDone)
{
    LogStart(hand, paytable);
    std::vector<int> remainingCards(deck.size());
    std::ranges::transform(deck, remainingCards.begin(), &Card::Code);

    TrainerResult result;
    for (size_t index = 0; index < result.holds.size(); ++index) {
        const HoldPattern hold = NthPattern(index);
        result.holds[index] = {hold, RateHold(hold, CodesOf(hand), remainingCards, paytable, betIncrement)};
        co_await NextFrame();
    }

    Quicksort(result.holds, 0, static_cast<int>(result.holds.size()) - 1);
    qint64 total = 0;
    for (const RatedHold& rated : result.holds) {
        LogRating(rated);
        total += rated.credits;
    }
    // Divided by all the draws, dropped ones too: the tables' threshold is tuned to that.
    winPerc = static_cast<float>(total) / (static_cast<float>(betIncrement) * DRAWS * result.holds.size());
    onDone(result);
}

int Trainer::RateHold(const HoldPattern& hold, const HandCodes& hand, std::span<int> remainingCards,
                      const Paytable& paytable, int betIncrement)
{
    HandDetector* detector = HandDetector::instance();
    detector->SetPaytable(paytable);

    std::array<int, DRAWS> outcomes;
    for (int& outcome : outcomes) {
        CycleShuffle(remainingCards);
        // Held cards stay where they lie, since the sequential royal flush depends on positions.
        HandCodes trial;
        size_t drawn = 0;
        for (int position = 0; position < HAND_SIZE; ++position)
            trial[position] = hold[position] ? hand[position] : remainingCards[drawn++];
        outcome = detector->GetCoinValueForHand(trial, betIncrement);
    }
    std::ranges::sort(outcomes);
    return std::accumulate(outcomes.begin() + OUTLIERS, outcomes.end() - OUTLIERS, 0);
}
