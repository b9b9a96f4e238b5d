#pragma once

#include "platform/backend/BackendTypes.h"
#include "platform/scene/Component.h"

// The four lists of the tournament screen.
class TournamentLeaderboardManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Tab { Top50, MyRank, Friends, WinnerHistory };
    Q_ENUM(Tab)

    VIEW_STATE(Tab, tab)
    VIEW_STATE(QVariantList, rows)
    // The tabs wait for it.
    VIEW_STATE(bool, spinner)
    VIEW_STATE(bool, loadFailed)
    // In place of "my rank", for a player who has not entered.
    VIEW_STATE(QString, noRankText)
    // Between tournaments, only one who took part has a rank to see.
    VIEW_STATE(bool, myRankAvailable)
    // The social network has shared who the player's friends are.
    VIEW_STATE(bool, linked)
    VIEW_STATE(bool, offersLoginBonus)
    VIEW_STATE(bool, loggingIn)

public:
    void Init(bool userHasPlayedRound, bool tournamentIsActive);
    Q_INVOKABLE void OnTabPressed(int index);
    Q_INVOKABLE void FacebookLoginButtonPressed();
    Q_INVOKABLE void AddFriendsPressed();

Q_SIGNALS:
    void tabPressed();
    // The list should bring this row to its middle.
    void ownRowFound(int index);

protected:
    void OnDisable() override { RemoveListeners(); }

private:
    void Load(Tab wanted);
    void SetupLeaderboard(const LeaderboardRows& entries);
    void SetupWinners();
    void LoadLeaderboardError();
    void RemoveListeners();
    void SetupFacebookButtons();
    void LoginCallback(bool success);
    static void GetFacebookFriends();

    static inline QList<FriendInfo> friendList;
    // Owns the replies of the running load, so that a new load silences them.
    std::unique_ptr<QObject> load;
};
