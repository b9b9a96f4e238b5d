#pragma once

#include <QString>

// The events by which the tables report play to app analytics.
namespace TableAnalytics {

// `type` is "single" or "multi".
void HandsPlayed(const QString& type, const QString& modeName, int bet, int coinsPerBet);
void CoinsSpent(double balanceBefore, double coins);
void CoinsEarned(double balanceAfter, double coins);

} // namespace TableAnalytics
