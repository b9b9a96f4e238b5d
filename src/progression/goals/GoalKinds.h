#pragma once

#include "progression/goals/Goal.h"

class CardCombination;

// Counts the coins of an event that both tables raise, towards a share of the balance.
class CoinGoal : public Goal {
public:
    void OnStarted() override;

protected:
    CoinGoal(const GoalTemplate& model, Event<double>& singleHand, Event<double>& multiHand);

    void OnInitialize() override;
    void RemoveListeners() override;

    // The least balance that the target is worked out from.
    double minAmount;

private:
    std::array<Event<double>*, 2> sources;
};

// Every stake counts, a double-up's too.
class BetX : public CoinGoal {
public:
    explicit BetX(const GoalTemplate& model);
    void OnStarted() override;
};

class WinX : public CoinGoal {
public:
    explicit WinX(const GoalTemplate& model);
};

class PlayXHands : public Goal {
public:
    explicit PlayXHands(const GoalTemplate& model) : Goal(model) {}

private:
    void OnInitialize() override;
    void RemoveListeners() override;
};

// Only that very hand counts: a full house is no three of a kind.
class HitCardCombination : public Goal {
public:
    explicit HitCardCombination(const GoalTemplate& model) : Goal(model) {}

private:
    void OnInitialize() override;
    void RemoveListeners() override;
    void HitCombination(const CardCombination& cardCombination);
};
