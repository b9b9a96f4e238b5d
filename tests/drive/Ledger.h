#pragma once

#include <QObject>
#include <QStringList>

class Rig;
class UIGotCoinsPopup;

// Keeps its own account of the player's coins, from what the game tells the player: the stakes and wins that the
// tables announce, the grants that the got-coins popup presents, and the fees of tournament rounds.
class Ledger : public QObject {
public:
    explicit Ledger(Rig& rig);

    // Fails the journey unless the wallet, and its stored copy, hold what the account says. Only while no popup is
    // open, since a gift is paid before it is presented.
    void Audit();
    QString Summary() const;

private:
    void Enter(const QString& kind, double coins);
    void EnterGrant(const UIGotCoinsPopup* popup);
    void WatchFrame();

    double expected;
    // The popup shows whole coins, and the wallet drops its fractions when it reloads.
    double tolerance = 1;
    // Another account's save, or the one that the player chose in a conflict, starts a new account.
    bool saveReplaced = false;
    QString player;
    // As they were after the last frame.
    double wallet = 0;
    // The end of the last round that the game recorded as paid for.
    QString lastPaidRound;
    QStringList entries;
    QHash<QString, int> counts;
};
