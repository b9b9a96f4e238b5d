#pragma once

#include "platform/core/Event.h"

// Where the session reaches the features that are built on it. Each feature's file in app/wiring connects its own.
struct SessionHooks {
    // The preferences are settled, and may be the cloud's now: the wallet reads its balance again.
    static inline Event<> OnPreferencesSettled;
    // The social-login bonus is due, in coins.
    static inline Event<double> OnLoginBonusEarned;
    // The server has no permanent offer for this player, so one that is still running ends.
    static inline Event<> OnNoPermanentOffer;

    // The last steps of the load chain, in this order. Each must call `done` after success and error alike.
    using LoadStep = std::function<void(Action done)>;
    static inline LoadStep loadTournamentData;
    static inline LoadStep loadPlayerTournamentData;

    // Whether the start screen exists and waits for the player's data.
    static inline std::function<bool()> startScreenIsWaiting = [] { return false; };
    // Raised only while it does.
    static inline Event<> OnStartScreenMayGoOn;

    // The save conflict is decided. After the cloud's choice the lobby is loaded anew.
    static inline Event<> OnLocalSaveChosen;
    static inline Event<> OnCloudSaveChosen;
};
