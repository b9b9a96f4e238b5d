#pragma once

#include <functional>

// The wallet, in coins: 100 show as $1.00. Every change is stored at once. It checks no funds and raises no event:
// callers check first, and refresh their own displays.
class CoinHandler {
public:
    // The title data replaces these two after each login.
    static inline double StartingBlance = 10'000;
    static inline double BaseTwoHourBonus = 500;

    static inline double currentCoins = 0;

    // Answered by the shop.
    static inline std::function<bool()> isSaleActive = [] { return false; };

    // Reloads the balance, rounded down, since a cloud load changes the stored one behind the wallet's back.
    static void Init();
    static double GetCoins() { return currentCoins; }
    static void AddCoins(double coins);
    static void RemoveCoins(double coins) { AddCoins(-coins); }
    // The caller sees to it that this happens once.
    static void RewardStartingCoins();

    // The free-coin gift and the plain video reward are doubled by a sale; the two offers are not.
    static double TwoHourBonus();
    static double CoinsForWatchAd();
    static double CoinsForWatchAdLimitedOffer();
    static double CoinsForWatchAdLowOnCoins();
};

// The same three operations on the credits of the running tournament round, in coins. Nothing here stores them.
class TournamentCoinHandler {
public:
    // Answered by the tournament, with the field of the player's record.
    static inline std::function<double&()> roundCoins;

    static double GetCoins() { return roundCoins(); }
    static void AddCoins(double coins) { roundCoins() += coins; }
    static void RemoveCoins(double coins) { roundCoins() -= coins; }
};
