#pragma once

#include "engine/cards/Deck.h"
#include "engine/modes/GameModeType.h"
#include "engine/rules/CardCombination.h"

class PaytableRow {
public:
    static constexpr int MAX_BET = 5;

    // The pay grows with the bet, except that the top bet may have a bonus of its own.
    constexpr PaytableRow(const CardCombination& cc, int payForOne, int payForFive = 0)
        : cc(cc), payColumns{payForOne, 2 * payForOne, 3 * payForOne, 4 * payForOne,
                             payForFive ? payForFive : 5 * payForOne}
    {}

    // The whole pay, in credits, for a bet of 1 to 5 credits; 0 for any other bet.
    constexpr int PayColumn(int bet) const { return bet >= 1 && bet <= MAX_BET ? payColumns[bet - 1] : 0; }

    CardCombination cc;

private:
    std::array<int, MAX_BET> payColumns;
};

// One of the forty games: what it deals and what it pays. A value, complete when built.
class Paytable {
public:
    explicit Paytable(GameModeType mode);
    // By a key such as "PTJacksOrBetter"; nothing for an unknown one.
    static std::optional<Paytable> FromKey(const QString& key);
    // In the order of the modes.
    static std::vector<Paytable> All();

    QString Key() const;
    // In upper case.
    QString ModeName() const;

    // 0 for a combination that has no row here.
    int GetCreditAmountForCombination(const CardCombination& cc, int bet) const;
    bool IsHighestCreditAmountForBet(const CardCombination& cc, int bet) const;

    // Top row first. They outlive the paytable.
    std::span<const PaytableRow> rows;
    Deck deck;
    GameModeType modeType;
    // The attribution tokens of a single-hand and a multi-hand deal, as they were when this was built.
    QString dealTrackingID;
    QString dealTrackingIDMulti;
};
