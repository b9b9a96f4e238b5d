#pragma once

#include "table/common/Dealer.h"
#include "table/common/PokerTable.h"
#include "table/single/DoubleUpRound.h"
#include "table/single/TournamentRound.h"
#include "table/views/UIPaytable.h"
#include "wallet/TableState.h"

// The single-hand table, with its double-up. Tournament rounds are played here too.
class GameCore : public PokerTable, public GameCoreState, public TournamentTable {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, statusText)
    VIEW_STATE(bool, hasLost)
    // The cards on the table are a double-up's, and the first is the dealer's.
    VIEW_STATE(bool, showsDoubleUp)
    VIEW_STATE(bool, inTournament, isTournament)
    // DOUBLE takes the place of BUY COINS.
    VIEW_STATE(bool, canDouble)
    VIEW_ITEM(UIPaytable, uiPaytable)
    // A tournament is played at the top bet only, with a paytable of its own, which on a tablet-shaped window has
    // a layout of its own.
    VIEW_ITEM(UIPaytable, uiPaytableTournament)
    VIEW_ITEM(UIPaytable, uiPaytableTournamentIPad)

public:
    GameCore();

    void DealButtonPressed() override;
    void MenuButtonPressed() override;
    Q_INVOKABLE void Bet1ButtonPressed();
    Q_INVOKABLE void Bet5ButtonPressed();
    Q_INVOKABLE void DoubleUpPressed();
    // A column of the paytable. The last one deals at once.
    void ChangeBetTo(int betNum);

    void TournamentSessionFinished(bool outOfCredits) override;
    void ReloadGameScene() override;

protected:
    void OnStart() override;
    void Update() override;

private:
    void Deal() override;
    void Draw() override;
    void DrawPaytable() override;
    void RecordWin(double coins) override;
    void ShowTrainerFeedback(const TrainerCoach::Verdict& verdict) override;
    void ResetButtons() override;

    Routine BetMaxEffect();
    void DealCards();
    void DealDone();
    void DrawDone();
    void CheckCombination();
    // Whether it was the paytable's top win.
    bool PayHand();
    void LoseHand();
    void Pay(double coins);

    void StartDoubleUp();
    void DoubleUpPicked(DoubleUpRound::Outcome outcome);
    void SettleDoubleUp(DoubleUpRound::Outcome outcome);

    // The one of the three paytables that is shown.
    UIPaytable* currentPaytableUI = nullptr;
    Dealer dealer;
    CardCombination currentCombination;
    // What a double-up would stake.
    double justWonCoins = 0;
    int doubleUpCounter = 0;
    DoubleUpRound doubleUp{*this};
    TournamentRound round{*this};
};
