/*
 * Checks that the detector names the expected rule for a canned hand of each paytable row. For
 * each mode in the list it builds the paytable, hands it to the shared `HandDetector`, and
 * compares the ID that comes back with the ID of the row. Differences are logged and the run goes
 * on, so one start reports them all. The detector is left with the last paytable tested.
 */
#include "engine/selftest/AITester.h"

#include "engine/HandDetector.h"
#include "engine/selftest/TestHands.h"

namespace {

using enum GameModeType;

// Games whose every row has a canned hand.
constexpr GameModeType TESTED_MODES[] = {JacksOrBetter,
                                         DeucesWild,
                                         BonusFMH,
                                         DoubleBonusFMH,
                                         DoubleDoubleFMH,
                                         BonusDeucesWild,
                                         AcesAndFaces,
                                         WhiteHotAces,
                                         AllAmerican,
                                         TensOrBetter,
                                         SuperBonusDeucesWild,
                                         BonusPokerDeluxe,
                                         DoubleDeucesWild,
                                         TribleDeucesWild,
                                         TribleDoubleFMH,
                                         DoubleBonusDeucesWild,
                                         JokerPoker,
                                         DoubleJokerPoker,
                                         DoubleJackpotPoker,
                                         LooseDeuces,
                                         BonusDrawPoker,
                                         DoubleBonusDrawPoker,
                                         DoubleDoubleDrawPoker,
                                         TribleDoubleDrawPoker,
                                         TribleBonusPoker,
                                         UltraBonusPoker,
                                         TwoWaysRoyal};

// The paytable must be set before the first hand is judged, because the detector takes only the
// hand.
void TestPaytable(const Paytable& paytable)
{
    Log::Info("Testing Paytable: " + paytable.Key());
    HandDetector* detector = HandDetector::instance();
    detector->SetPaytable(paytable);
    for (const PaytableRow& row : paytable.rows) {
        const QString expected = row.cc.GetID();
        // `value()` throws when there is no canned hand for the ID. So a mode may join
        // `TESTED_MODES` only once `TestHands` knows a hand for each of its rows.
        const QString detected = detector->GetHandCombinationID(TestHands::ForCombination(expected).value());
        // IDs are compared, not tests, so a row whose twin with the same test answers first is
        // reported as well.
        if (detected != expected)
            Log::Error(QString("Combination not detected! Combination to detect: %1. Detected %2 instead.")
                           .arg(expected, detected));
    }
}

} // namespace

void AITester::OnStart()
{
    for (const GameModeType mode : TESTED_MODES)
        TestPaytable(Paytable(mode));
}
