#pragma once

#include "platform/services/AppAnalytics.h"

// The one door to app analytics, and the few values that its events share.
class FirebaseEventCreator {
public:
    // The player's lifetime spending in dollars: set at login, and raised by each purchase.
    static inline double LocalLifetimeRevenue = 0;

    // LogEvent("goals", {{"started", "BetX"}, {"difficulty", 2}}). Dropped until app analytics is initialised.
    static void LogEvent(const QString& name, const QList<Parameter>& parameters = {});
    static void DebugLog(const QString& name);

    // 0.1 while there is none.
    static double GetAvgBetLast100Hands();
    // Adds the stake of a deal.
    static void SetAvgBetLast100Hands(float bet);

    static QString GetTrafficSource();
    // The stored balance; 0 when it cannot be read.
    static double CoinBalance();
    static double HandsRemaining() { return CoinBalance() / GetAvgBetLast100Hands(); }

    static QList<Parameter> BaseParameters();
    static QList<Parameter> CreateParameters(const QList<Parameter>& parameters)
    {
        return parameters + BaseParameters();
    }
};
