/*
 * Builds a paytable from its game's definition, then answers pay queries by scanning the rows; the
 * static builders end in the same constructor.
 */
#include "engine/paytables/Paytable.h"

#include "engine/modes/GameMode.h"
#include "engine/paytables/Games.h"

#include <algorithm>

Paytable::Paytable(GameModeType mode) : modeType(mode)
{
    const GameDefinition& game = DefinitionOf(mode);
    rows = game.rows;
    deck = game.makeDeck();
    dealTrackingID = game.dealToken;
    dealTrackingIDMulti = game.multiDealToken;
}

std::optional<Paytable> Paytable::FromKey(const QString& key)
{
    if (const auto mode = GameMode::FromPaytable(key))
        return Paytable(*mode);
    return {};
}

std::vector<Paytable> Paytable::All()
{
    std::vector<Paytable> paytables;
    // The cast needs the modes to run from 0 without gaps, as `DefinitionOf` throws for a value
    // that is no mode.
    for (int mode = 0; mode < GameMode::ModesCount; ++mode)
        paytables.emplace_back(static_cast<GameModeType>(mode));
    return paytables;
}

QString Paytable::Key() const
{
    return GameMode::GetPaytable(modeType);
}

QString Paytable::ModeName() const
{
    return GameMode::GetUpperCaseModeName(modeType);
}

int Paytable::GetCreditAmountForCombination(const CardCombination& cc, int bet) const
{
    const auto row = std::ranges::find(rows, cc, &PaytableRow::cc);
    return row == rows.end() ? 0 : row->PayColumn(bet);
}

// A tie counts as highest. A combination without a row pays 0, so it passes only when no row pays
// for the bet, as with a bet of 0.
bool Paytable::IsHighestCreditAmountForBet(const CardCombination& cc, int bet) const
{
    const int pay = GetCreditAmountForCombination(cc, bet);
    return std::ranges::none_of(rows, [=](const PaytableRow& row) { return row.PayColumn(bet) > pay; });
}
