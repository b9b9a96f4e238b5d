/*
 * Judges a hand by walking the current paytable from the top. The public methods all go through
 * FindRow and differ in what they take from the row found.
 */
#include "engine/HandDetector.h"

HandDetector* HandDetector::instance()
{
    static HandDetector detector;
    return &detector;
}

const CardCombination& HandDetector::GetHandCombination(const Hand& hand)
{
    const PaytableRow* row = FindRow(CodesOf(hand));
    return row ? row->cc : CardCombinationNone;
}

QString HandDetector::GetHandCombinationID(const Hand& hand)
{
    const PaytableRow* row = FindRow(CodesOf(hand));
    return row ? row->cc.GetID() : CardCombination::NONE;
}

int HandDetector::GetCoinValueForHand(const HandCodes& hand, int betNumber)
{
    const PaytableRow* row = FindRow(hand);
    return row ? row->PayColumn(betNumber) : 0;
}

const PaytableRow* HandDetector::FindRow(const HandCodes& hand)
{
    // Must come before the loop: the rows test these views, and CurrNumberOfWildCards reads them
    // afterwards.
    views.Prepare(hand);
    for (const PaytableRow& row : rows) {
        if (row.cc.isCombination(views))
            return &row;
    }
    return nullptr;
}
