#pragma once

#include "platform/core/Event.h"

// The special pack that the backend chose for the player, stored as "product id;bonus;offer id[;hours]".
// A stored text of any other form reads as no pack.
class LiveOpsPackData {
public:
    // The offer that follows a bought pack has been stored.
    static inline Event<> OnNewPackReceived;

    static bool IsWellFormed(const QString& pack);
    // Empty for no pack.
    static QString CurrentLiveOpsPack();
    // Refuses and logs a text that is neither a pack nor empty, and answers whether it was stored.
    static bool SetCurrentLiveOpsPack(const QString& pack);
    // UTC; empty while the countdown has not started.
    static QString CurrentPackStartTime();
    static void SetCurrentPackStartTime(const QString& startTime);
    static bool CurrentLiveOpsPackIsPermanent();
    static void SetCurrentLiveOpsPackIsPermanent(bool permanent);
    // The backend has no permanent offer any more. A timed pack runs on.
    static void WithdrawPermanentOffer();

    static QString PackID();
    // In percent.
    static float Bonus();
    static int ID();
    // In hours.
    static int Duration();

    // In dollars, as the product id spells it.
    static float Price();
    static float BaseCoins() { return BaseCoinsFor(PackID()); }
    // Of any live-ops product id.
    static float BaseCoinsFor(const QString& packID);
    static float RewardCoins();
    static double SpecialOfferPriceToCoins(double price, float bonus);

    static void GetNextOffer();
    // Every pack is presented on its own.
    static bool IsMultiSpecialDeal() { return false; }
};

// The special pack's countdown.
class PackHandler {
public:
    // 0 for any key but the pack's start date. A start in the future, as after setting the clock back, begins anew.
    static qint64 GetRemainingSeconds(const QString& key);
    static bool IsLiveOpsPackActive();
    static int GetActivePackQuantity() { return IsLiveOpsPackActive() ? 1 : 0; }
    static void FixTimeIssue(const QString& key);
};
