/*
 * Counts by brute force which row of a paytable takes each hand of the deck. The shared detector
 * is given the paytable first and keeps it afterwards.
 */
#include "engine/selftest/Census.h"

#include "engine/HandDetector.h"

#include <algorithm>

std::vector<int> TakeCensus(const Paytable& paytable)
{
    HandDetector* detector = HandDetector::instance();
    detector->SetPaytable(paytable);
    std::vector<int> counts(paytable.rows.size() + 1);
    const auto count = [&](const Hand& hand) {
        const CardCombination& cc = detector->GetHandCombination(hand);
        const auto row = cc.IsWin() ? std::ranges::find(paytable.rows, cc, &PaytableRow::cc) : paytable.rows.end();
        ++counts[row - paytable.rows.begin()];
    };

    // Each card starts one past the card before it, so no set of deck places comes twice: 52 cards
    // give 2,598,960 hands, and fewer than five give none.
    const Card* const end = paytable.deck.cards.data() + paytable.deck.cards.size();
    for (const Card* a = paytable.deck.cards.data(); a != end; ++a)
        for (const Card* b = a + 1; b != end; ++b)
            for (const Card* c = b + 1; c != end; ++c)
                for (const Card* d = c + 1; d != end; ++d)
                    for (const Card* e = d + 1; e != end; ++e)
                        count({*a, *b, *c, *d, *e});
    return counts;
}
