#pragma once

#include "platform/core/Callback.h"

#include <limits>
#include <optional>

// All that the tables ask of the features around them; app/wiring/WireTable.cpp says who answers. The tables decide
// when each thing happens, and play on without any feature that is not connected.

namespace ShellLink {

// The curtain between scenes.
inline Action showLoader;
inline Action hideLoader;
inline Action showOptions;

} // namespace ShellLink

namespace ShopLink {

inline Callback<Action /*updateCash*/> showShop;

inline Callback<double /*stake*/> addToBucket;
inline std::function<bool()> isBucketPopupDue = [] { return false; };
inline Callback<Action /*updateCash*/> showFullBucket;

inline std::function<bool(int hands)> canStartLocalSale = [](int) { return false; };
// Starts the sale and announces it.
inline Action startLocalSale;
inline Action showAdOffer;

inline std::function<bool()> isVIP = [] { return false; };
// The coins of the running membership period have not been collected.
inline std::function<bool()> areVIPCoinsDue = [] { return false; };
inline Callback<Action /*updateCash*/> showVIPCoins;
inline Action showVIPWelcome;
inline Action hideVIPClub;

} // namespace ShopLink

namespace JackpotLink {

enum class Pool {
    UntilDeal, // as it was shown at the last deal
    Shown,     // gliding towards the latest
    Latest,
};

// The least denomination that can win it.
inline std::function<int()> qualifierCoins = [] { return std::numeric_limits<int>::max(); };
inline std::function<double(Pool)> pool = [](Pool) { return 0.0; };
inline Action freezePool;
inline Callback<double /*stake*/> addStake;

inline Callback<QString /*modeName*/, double /*flushWin*/> startClaim;
// The coins that the claim won, once, as soon as it has ended.
inline std::function<std::optional<double>()> takeWin = [] { return 0.0; };
// In the frame in which the wallet gets both wins.
inline Action claimPaid;
inline Action reportWinner;
inline Callback<double /*flushWin*/, bool /*didQualify*/> showResult;

// For the testers: ends a claim that was never made with that win; sets every view of the pool to the latest.
inline Callback<double> pretendWin;
inline Action catchUpPool;

} // namespace JackpotLink

namespace TournamentLink {

// The display appears, with the round's score and its good-luck wish.
inline Action showDisplay;
inline Callback<bool /*lowCredits*/> handDealt;
inline Action handDrawn;
// Adds to the score, in the display and in the player's record.
inline Callback<double /*credits*/> addScore;
// Marks the player's record as between rounds.
inline Action closeRound;
inline Action upload;
inline Callback<bool /*outOfCredits*/> showRoundOver;

} // namespace TournamentLink
