#pragma once

#include "platform/scene/Component.h"

class CardCombination;

// Takes over the payment of a jackpot hand: claims the pool if the stake qualified, and then has the table pay and
// the result shown. Its view is the sign that a slow claim is still under way.
class JackpotHandOff : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, waiting)

public:
    // The testers' switch: a qualified hand wins without asking the server.
    static inline bool debugOfflineRoyalFlush = false;

    struct Win {
        QString modeName;
        // What the paytable pays for the draw.
        double flushWin = 0;
        bool qualified = false;
        // Nothing is paid while cards are still turning over.
        std::function<bool()> isDrawOver;
        // Pays `flushWin` together with this much from the pool.
        Callback<double> pay;
    };

    static bool IsJackpotHand(const CardCombination& combination);
    static bool Qualifies(int bet);

    void Start(Win win);

private:
    Routine Settle(Win win);
    Routine Claim(QString modeName, double flushWin);
    Routine PretendToClaim();

    double jackpot = 0;
};
