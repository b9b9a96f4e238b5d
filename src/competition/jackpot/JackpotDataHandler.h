#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

// The game's side of the Rudo Vidader, the pool that all players share. The amount lives on the server: this feeds
// it, shows it and claims it. All amounts are coins. The one persistent instance polls and moves the shown amount.
class JackpotDataHandler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // The least denomination that can win, as an index into `Denomination::VALUES`.
    static inline int QualifierIndex = 3;

    // The shown pool glides from the old value to the new one, which is the latest poll's.
    static inline double OldJackpotValue = 0;
    static inline double CurrentJackpotValue = 0;
    static inline double NewJackpotValue = 0;
    static inline double CurrentJackpotValueUntilDeal = 0;

    // The claim has ended, and won this much. The table clears the flag when it has taken the win.
    static inline bool JackpotWinHandeled = false;
    static inline double JackpotWin = 0;
    // A claim marked as failed. Every claim clears it, and no claim marks it: the server answers a refusal with a
    // win of nothing, which the table pays as the hand's own win.
    static inline bool JackpotWinFailed = false;

    // The pool has been won, and the winners list fetched again.
    static inline Event<> OnJackpotWasClaimed;
    // The next announcement is shown however old the win is.
    static inline bool testAnnouncement = false;

    // The title data count from 1. Only the first call of a run counts.
    static void SetJackpotQualifier(int playfabQualifierIndex);
    static int QualifierCoins();
    // "25¢", "$1,000"
    static QString QualifierLabel();
    // With cents below $100,000, without from there on.
    static QString PoolText(double coins);

    static void AddValueToJackpot(double value);
    static void UpdateCurrentJackpotValueUntilDeal() { CurrentJackpotValueUntilDeal = CurrentJackpotValue; }
    // Starts a claim, which always ends: if the server cannot be reached, with the last known pool.
    // Until `ClaimPaid` it stays owed, together with the hand's own win.
    static void SetJackpotWin(const QString& gamemode, double flushWin = 0);
    static void ClaimPaid();
    // Sends again a claim that is still owed. Once the server grants it, `pay` gets the hand's own win, and
    // `JackpotWin` holds the pool's. There is no fallback: the claim can wait.
    static void ResumeUnpaidClaim(Callback<double> pay);
    // Sets every view of the pool to this at once.
    static void SetPool(double coins);
    static void TestJackpotAnnouncement();

protected:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

private:
    static void ClaimJackpot(const QString& gamemode, DateTime claimed);
    static void FallbackJackpotWin(const QString& gamemode, DateTime timestamp);
    static void AddPlayerToLeaderboard();
    static void RetryWhatFailed();
    static void Glide();

    void SetJackpotValue();
    void TakePool(double pool);
    void EndPoll();
    void NewJackpotWinner();

    static inline bool GotQualifierFromPlayfab = false;
    static inline QString tableClaimKey;
    static inline bool retryAddToLeaderboard = false;
    // Seconds since the last poll ended. It times both the next poll and the glide.
    static inline double timeCounter = 0;
    static inline double fallbackTimeCounter = 0;
    static inline double getJackpotWinnersCounter = 0;

    bool firstJackpotCallInitiated = false;
    bool firstJackpotCallDone = false;
    bool isWaitingForServerResponse = false;
};
