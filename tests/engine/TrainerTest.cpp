/*
 * Runs the trainer's odds routine on a table component frame by frame and checks its ratings, its
 * timing and what a stopped run leaves behind. Start begins a run, whose callback fills `result`;
 * until then `result` is empty.
 */
#include "engine/trainer/Trainer.h"
#include "platform/device/Random.h"
#include "platform/scene/Component.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

using enum GameModeType;

namespace {

constexpr HoldPattern HOLD_ALL{true, true, true, true, true};

class TrainerTest : public testing::Test {
protected:
    RoutineHandle Start(GameModeType mode, const char* cards, int bet)
    {
        // A fixed seed makes the draws repeatable. The cards in hand are taken out of the deck
        // below so that they cannot be drawn again.
        Random::Seed(7);
        const Paytable paytable(mode);
        const Hand hand = MakeHand(cards);
        std::vector<Card> deck = paytable.deck.cards;
        for (const Card& card : hand)
            std::erase(deck, card);
        const auto keep = [this](const TrainerResult& rated) { result = rated; };
        return table->StartRoutine(Trainer::checkOdds(deck, hand, paytable, bet, {table, keep}));
    }

    Component* table = qobject_cast<Component*>(LoadQml("GameObject {}"));
    std::optional<TrainerResult> result;
};

} // namespace

TEST_F(TrainerTest, RatesEveryHoldInThirtyTwoFrames)
{
    Start(JacksOrBetter, "Kh 4c Kd 9s 2h", 2);
    // Five cards can be held in 2^5 = 32 ways, so after 31 frames the run is one short and has
    // reported nothing.
    RunFrames(31);
    EXPECT_FALSE(result);
    RunFrames(1);
    ASSERT_TRUE(result);
    EXPECT_TRUE(std::ranges::is_sorted(result->holds, {}, &RatedHold::credits));
    EXPECT_EQ(result->Best().hold, (HoldPattern{true, false, true, false, false}));
    EXPECT_EQ(result->CreditsFor(HOLD_ALL), 980 * 2);

    double total = 0;
    for (const RatedHold& rated : result->holds)
        total += rated.credits;
    EXPECT_NEAR(Trainer::winPerc, total / (2 * 1000 * 32), 1e-5);
}

// Were the held cards moved to the left, drawing the Ace would look like a sequential royal flush.
TEST_F(TrainerTest, KeepsHeldCardsInTheirPlaces)
{
    Start(AcesAndEights, "9s Ts Js Qs Ks", 5);
    RunFrames(32);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Best().hold, HOLD_ALL);
    // The Ace can come only into the first place, giving `As Ts Js Qs Ks`, a plain royal. In the
    // order `Ts Js Qs Ks As` it would pay 50000 instead of 4000 at five coins.
    EXPECT_LT(result->CreditsFor({false, true, true, true, true}), 980 * 120);
}

TEST_F(TrainerTest, AStoppedRunLeavesNoTrace)
{
    Trainer::winPerc = 0;
    RoutineHandle run = Start(DeucesWild, "Wh Wc Kd 9s 3h", 1);
    RunFrames(3);
    run.Stop();
    RunFrames(40);
    EXPECT_FALSE(result);
    EXPECT_EQ(Trainer::winPerc, 0);
}

TEST_F(TrainerTest, LeavesAnArrangedShuffleToTheTable)
{
    // Fails the test if the trainer shuffles through the table's shuffler, which is cleared again
    // below because it is static and would reach later tests.
    Deck::SetShuffler([](std::span<Card>) { ADD_FAILURE(); });
    Start(JacksOrBetter, "Kh 4c Kd 9s 2h", 1).Stop();
    Deck::SetShuffler({});
}
