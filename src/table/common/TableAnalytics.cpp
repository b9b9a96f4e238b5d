/*
 * Turns what a table reports into named events with parameters and passes them to
 * FirebaseEventCreator. Nothing is kept between calls, so the caller supplies the bets and
 * balances.
 */
#include "table/common/TableAnalytics.h"

#include "platform/text/Format.h"
#include "services/analytics/FirebaseEventCreator.h"

void TableAnalytics::HandsPlayed(const QString& type, const QString& modeName, int bet, int coinsPerBet)
{
    // 25 coins are written as 25¢, while 500 are divided by 100.0 and written as 5 with a dollar
    // sign.
    const QString credit =
        coinsPerBet >= 100 ? '$' + Format::Double(coinsPerBet / 100.0) : QString("%1¢").arg(coinsPerBet);
    FirebaseEventCreator::LogEvent("hands_played", {{"revenue", FirebaseEventCreator::LocalLifetimeRevenue},
                                                    {"type", type},
                                                    {"game", modeName},
                                                    {"credit_amount", credit},
                                                    {"bet_increment", QString::number(bet)},
                                                    {"bet_per_hand", static_cast<double>(coinsPerBet) * bet},
                                                    {"traffic_source", FirebaseEventCreator::GetTrafficSource()}});
}

// Shares its event name with CoinsEarned. The parameter beside the balance tells the two apart,
// and here the balance is from before the coins went.
void TableAnalytics::CoinsSpent(double balanceBefore, double coins)
{
    FirebaseEventCreator::LogEvent("coin_economy", {{"coin_balance", balanceBefore}, {"coins_spent", coins}});
}

void TableAnalytics::CoinsEarned(double balanceAfter, double coins)
{
    FirebaseEventCreator::LogEvent("coin_economy", {{"coin_balance", balanceAfter}, {"coins_earned_gameplay", coins}});
}
