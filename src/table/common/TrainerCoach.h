#pragma once

#include "engine/trainer/Trainer.h"
#include "platform/scene/Component.h"

class Dealer;

// Has the trainer rate a dealt hand while the player thinks, and gives one verdict when both have finished.
class TrainerCoach {
public:
    struct Verdict {
        bool isOptimal = false;
        // The dealt cards to keep, with no card in the other places.
        Hand bestHold;
    };

    explicit TrainerCoach(Component& table) : table(table) {}

    Event<> OnStarted;
    Event<> OnRated;
    Event<Verdict> OnVerdict;

    // Forgets the hand before, and starts on this one if the trainer is switched on.
    void HandDealt(const Dealer& dealer, const Paytable& paytable, int bet);
    void HandEnded(const HoldPattern& holds);
    void Forget();

    // The player wants the trainer, and the table is not a tournament's.
    static bool IsSwitchedOn();

    // The ratings are estimates, so a hold that comes close to the best one is as good.
    static bool IsGoodEnough(const TrainerResult& result, const HoldPattern& holds, int wildCardsDealt);

private:
    void TrainerDone(const TrainerResult& rated);
    void JudgeWhenReady();

    Component& table;
    RoutineHandle rating;
    Hand dealt;
    std::optional<TrainerResult> result;
    std::optional<HoldPattern> playerHolds;
};
