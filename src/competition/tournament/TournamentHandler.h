#pragma once

#include "competition/tournament/TournamentData.h"
#include "platform/core/Event.h"
#include "platform/scene/Routine.h"

// The current tournament, the player's record in it, and all that is said to the server about them.
// A reply that cannot be read counts as a failed call, and leaves the records as they were.
class TournamentHandler {
public:
    // Both are blank until `dataLoaded`.
    static inline TournamentData tournamentData;
    static inline TournamentPlayerData tournamentPlayerData;
    static inline bool dataLoaded = false;
    // The paytable of the last tournament whose game was known.
    static inline QString gameModeID = "PTDeucesWild";
    static inline QString tournamentScheduleText;
    // For the testers: the tournament never ends on this device.
    static inline bool activateLocalTournament = false;

    // The first round of a tournament has started.
    static inline Event<> OnTournamentEntered;

    static void LoadTournamentData(Action onSuccess, Action onError);
    static void LoadPlayerTournamentData(Action onSuccess, Action onError);
    // Both in turn. `onDone` runs once, however they went.
    static void ReloadTournamentData(Action onDone);
    // Ends the round and the tournament on this device when their time is up.
    static void CheckTimers();

    // The server knows nothing of the fee: it is taken from the wallet before `onSuccess`, once the server has
    // started the round, and not again when a later start is answered with the same round.
    static void StartPlayerSession(double currentFee, bool isFreeVIPEntry, Action onSuccess, Action onError);
    static void AddScore(double credits);
    // What cannot be sent now is sent as soon as it can, even after a restart.
    static void UpdatePlayerSession(double score, double coins);
    static void UploadPlayerSessionData();
    static void SendPendingScore();
    static bool UploadedCurrentScore() { return lastUploadedDataVersion == tournamentPlayerData.dataVersion; }
    // The record still holds the prize while `onSuccess` runs. A second claim meanwhile is not answered.
    static void ClaimPrize(Action onSuccess, Action onError);
    // A claim got no answer, in this run or an earlier one. The next claim repeats it, whatever the record holds.
    static bool HasUnpaidClaim();

    static double GetCurrentFee();
    static double GetSmallestFee();
    static bool FirstRoundIsFree() { return tournamentData.entryCosts.first() == 0; }
    static bool CanUseFreeFirstEntry() { return FirstRoundIsFree() && !tournamentPlayerData.HasPlayed(); }
    static bool CanUseVIPEntry();
    static void UseVIPEntry();
    // Ranks count from 1.
    static double GetPrizeForRank(int rank);
    // Empty for a game that tournaments do not know.
    static QString GetGameModeID();
    // "YOUR BEST" says something new only from the second round on.
    static bool HasEarlierBest();

private:
    // Drops the record if it is another account's.
    static void CheckAccount();
    static void TakeRecord(const TournamentPlayerData& record);
    static void MergeRecord(const TournamentPlayerData& received);
    static void CompleteLoad();
    static void RestoreUnsentScore();
    static Routine StartAfterUpload(double currentFee, bool isFreeVIPEntry, Action onSuccess, Action onError);
    static void TrackPlayerSessionStart(double currentFee, bool freeVIPEntry);

    static inline bool hasTournamentData = false;
    static inline bool hasPlayerData = false;
    static inline QString recordOwner;
    // Rises with each new round, claim and account. A reply to what was asked before that is out of date.
    static inline int recordEra = 0;

    static inline bool isUpdatingPLayerSession = false;
    static inline int lastUploadedDataVersion = 0;
    static inline RoutineHandle uploadRetry;

    static inline bool claimingPrize = false;
};
