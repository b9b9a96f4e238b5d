#pragma once

#include "foundation/widgets/ButtonTextFader.h"
#include "table/common/JackpotHandOff.h"
#include "table/common/TablePrompts.h"
#include "table/common/TrainerCoach.h"
#include "table/common/WinCounter.h"
#include "table/views/UICard.h"
#include "table/views/UIMessage.h"
#include "table/views/UITrainer.h"
#include "wallet/OpenScene.h"

// What the single-hand and the multi-hand table have in common: the bet, the texts and buttons, the only points at
// which coins are taken and paid, and the steps from which each builds its hand.
class PokerTable : public OpenTable {
    Q_OBJECT
    QML_ANONYMOUS
    VIEW_STATE(QString, modeNameText)
    VIEW_STATE(QString, betText)
    VIEW_STATE(QString, cashText)
    VIEW_STATE(QString, creditsText)
    VIEW_STATE(QString, winText)
    VIEW_STATE(QString, creditsButtonText)
    VIEW_STATE(QString, dealButtonText, "DEAL")
    // All but the deal button, which has a life of its own.
    VIEW_STATE(bool, buttonsEnabled, true)
    VIEW_STATE(bool, dealEnabled, true)
    VIEW_STATE(bool, isBlinking, true)
    // From the deal to the end of the draw.
    VIEW_STATE(bool, hasDealed)
    // A big win is being counted up.
    VIEW_STATE(bool, celebrating)
    VIEW_STATE(bool, forTesters)
    // The trainer will judge the next hand, and the view keeps room for its panel.
    VIEW_STATE(bool, trainerOn)
    // The parent of the five cards that the player touches.
    VIEW_ITEM(QQuickItem, cardRow)
    VIEW_ITEM(UIMessage, uiMessage)
    VIEW_ITEM(UITrainer, uiTrainer)
    VIEW_ITEM(JackpotHandOff, jackpotHandOff)
    // The buttons whose labels fade as they are switched on and off: those that follow `buttonsEnabled`, and the deal
    // button.
    VIEW_ITEMS(ButtonTextFader, buttonFaders)
    VIEW_ITEM(ButtonTextFader, dealButtonFader)

public:
    static constexpr int MAX_BET = PaytableRow::MAX_BET;
    static constexpr int DEFAULT_SPEED = 2;
    static constexpr int TOP_SPEED = 4;

    // The player's setting, from 1 to the top.
    static int GameSpeed();

    Q_INVOKABLE virtual void DealButtonPressed();
    Q_INVOKABLE void CreditsButtonPressed();
    Q_INVOKABLE void BuyCoinsButtonPressed();
    Q_INVOKABLE void OptionsButtonPressed();
    Q_INVOKABLE void DebugButtonPressed();
    Q_INVOKABLE virtual void MenuButtonPressed();

    // The testers' card chooser presses the deal button, if that would now deal, or draw.
    void DebugDeal();
    void DebugDraw();

    // Redraws the texts and the paytable.
    void BetChanged();
    void ChangeCoinsPerBet(int amount);

    // The round's credits in a tournament, and otherwise the wallet.
    double GetCoins() const;
    int GetCoinsPerBet() const;

    int BetNumber() const override { return betNumber; }
    void UpdateCash() override { BetChanged(); }
    void EnableAllButtons() override;
    void SetBetToQualify() override;
    void GotoModeSelection() override;
    void OpenShop() override;
    void GetSubscriptionCoins() override;

protected:
    // The facts in which the tables differ.
    struct Kind {
        QString name;
        QString analyticsType;
        // Seconds from card to card at each speed.
        std::array<double, TOP_SPEED> gameSpeeds;
        Event<double>& OnDidBet;
        Event<double>& OnDidWin;
        Event<>& OnHitFlushWithoutHoldingCards;
        Event<>& OnHit4DeucesWithoutHoldingDeuces;
    };

    explicit PokerTable(Kind kind);

    void Update() override;
    void OnDisable() override;

    virtual void Deal() = 0;
    virtual void Draw() = 0;
    virtual void DrawPaytable() = 0;
    // Enters a payment in the records of big wins.
    virtual void RecordWin(double coins) = 0;
    virtual void ShowTrainerFeedback(const TrainerCoach::Verdict& verdict);
    virtual void ResetButtons();

    void OpenWith(const Paytable& game, int hands);
    void Trace(const QString& step) const;

    void SetBet(int bet);
    void StepBet() { SetBet(betNumber % MAX_BET + 1); }
    double Stake() const;
    // Closes the denomination picker and finishes a count-up, as nearly every button does first.
    void Interrupt();
    void DisableAllButtons();
    void SetDealInteractable(bool interactable);
    // Nothing switches the deal button on again.
    void RefuseFurtherHands();

    // The steps of a hand, in order. The first is false if the player cannot afford it.
    bool StakeHand(const QString& trackingID);
    void OfferDraw();
    void LockHolds();
    CardCombination Evaluate(const Hand& hand);
    void Celebrate(double win, bool isHighestHand);
    void HandOffToJackpot(double flushWin, Callback<double> pay);
    // After a hand outside tournaments: a full bucket's popup when it is due, else an offer of coins.
    void OfferAfterHand();
    void FinishHand(const Hand& finalHand, bool isHighestHand, double messageDelay);

    void ReduceCoins(double amount);
    void AddCoins(double amount);
    void AnnounceDealtWin();
    void AddWinningHand(const CardCombination& combination, double creditsPerBet, double winnings);
    void RecordBiggestHand(const CardCombination& combination, double coins);
    void LeaveFor(const QString& scene);

    Paytable paytable{GameModeType::JacksOrBetter};
    QList<UICard*> uiCards;
    int betNumber = 1;
    int handQuantity = 1;
    double cardInterval = 0;
    HoldPattern holds{};
    bool isVeryHighWin = false;
    bool jackpotIsHit = false;
    bool skipButtonActive = false;
    TrainerCoach coach{*this};
    TablePrompts prompts{*this};

private:
    void DrawTexts();
    void DrawCount();
    void ShowSkipButton();
    void SetButtonsInteractable(bool interactable);
    void ShowTrainerCards(const Hand& bestHold);
    void HideTrainerCards();

    const Kind kind;
    WinCounter winCounter{*this, {this, &PokerTable::DrawCount}};
    Hand lastHand;
    bool hasHoldedDeuces = false;
    bool refusesHands = false;
    int gamesPlayedCounter = 0;
    RoutineHandle leaving;
};
