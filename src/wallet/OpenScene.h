#pragma once

#include "platform/scene/Component.h"

// What a popup may ask of the scene under it, without knowing which one that is. The lobby's and the tables'
// controllers derive from these. Each `Current` is null while no scene of its kind is open.
class OpenScene : public Component {
    Q_OBJECT

public:
    static OpenScene* Current() { return Find<OpenScene>(); }

    // `UpdateCash` of the scene that is open at the time of the call; nothing on the start screen.
    static void RefreshCash();
    // The same, as the `updateCash` action that popups take.
    static Action CashUpdateAction() { return &RefreshCash; }

    // Redraws the balance, and whatever else the scene derives from it.
    virtual void UpdateCash() = 0;
    virtual void OpenShop() = 0;
    // Closes the VIP club screen and offers the member's coins.
    virtual void GetSubscriptionCoins() = 0;
};

class OpenLobby : public OpenScene {
    Q_OBJECT

public:
    static OpenLobby* Current() { return Find<OpenLobby>(); }

    // Word left for the next lobby by the scene before it.
    static inline bool fromGameScreen = false;
    static inline bool hasPlayedAHand = false;
    static inline bool showVIPClub = false;

    // Opens the table that `TableState` selects, with a paytable such as "PTDeucesWild".
    virtual void StartGame(const QString& modeID) = 0;
    virtual void ShowContentBlocker() = 0;
    virtual void HideContentBlocker() = 0;
    // Closes the 3/5/10-hand menus of all tiles.
    virtual void HideButtonMultiMenuPressed() = 0;
};

// Either table.
class OpenTable : public OpenScene {
    Q_OBJECT

public:
    static OpenTable* Current() { return Find<OpenTable>(); }

    // In credits for each hand, 1 to 5.
    virtual int BetNumber() const = 0;
    virtual void EnableAllButtons() = 0;
    // Raises the bet and the denomination to what the jackpot asks for.
    virtual void SetBetToQualify() = 0;
    virtual void GotoModeSelection() = 0;
};

// What a tournament asks besides of the single-hand table.
class TournamentTable {
public:
    static TournamentTable* Current() { return dynamic_cast<TournamentTable*>(OpenTable::Current()); }

    virtual void TournamentSessionFinished(bool outOfCredits) = 0;
    // Opens the table afresh, for the next round.
    virtual void ReloadGameScene() = 0;

protected:
    ~TournamentTable() = default;
};

inline void OpenScene::RefreshCash()
{
    if (OpenScene* scene = Current())
        scene->UpdateCash();
}
