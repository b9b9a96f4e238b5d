#pragma once

#include "platform/scene/Component.h"

// The table's side of a tournament round: its score, when that is uploaded, and its end.
class TournamentRound {
public:
    explicit TournamentRound(Component& table) : table(table) {}

    void Start(const QString& modeName);
    // Each frame.
    void Update();

    // Whether the round's credits pay for another hand.
    static bool HasCredits();
    void HandWon(double credits);
    // With credits left.
    void HandLost();
    // Only the first end counts: the time can run out during the hand that takes the last credits.
    void Finish(bool outOfCredits);

private:
    void Upload();

    Component& table;
    // Until a lost hand is worth an upload. Quiet time is saved up, as this has no lower bound.
    double uploadCooldown = 0;
    bool finished = false;
};
