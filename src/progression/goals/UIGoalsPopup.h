#pragma once

#include "foundation/effects/FlyingCardsAnim.h"
#include "platform/scene/Popup.h"
#include "progression/goals/GoalModule.h"
#include "progression/goals/WatchAdModule.h"

// The daily goals, where they are claimed and replaced, and the reward for finishing all of them.
class UIGoalsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    // Introduces the goals: a continue button stands in for the close button.
    VIEW_STATE(bool, isLogin)
    VIEW_STATE(bool, dimmerFades)
    // False while the cards play their progress. Nothing can be claimed then, and closing cuts them short.
    VIEW_STATE(bool, canClose, true)
    VIEW_STATE(bool, claimAllShown)
    VIEW_STATE(bool, infoShown)
    VIEW_STATE(bool, twoPairInfoShown)
    VIEW_STATE(bool, noGoalsLeft)
    VIEW_STATE(bool, allGoalsRewardOffered)
    VIEW_STATE(QString, allGoalsRewardText)
    VIEW_ITEMS(GoalModule, goalModules)
    VIEW_ITEM(WatchAdModule, adModule)
    VIEW_ITEM(FlyingCardsAnim, flyingCardsAnim)

public:
    static UIGoalsPopup* instance() { return Find<UIGoalsPopup>(); }

    // Popups that must not cover this one wait for its closing.
    static inline bool IsOpen = false;
    static inline Event<> OnClosed;
    // Whether it has ever been shown.
    static bool FirstTimeSeen();

    void Show(GoalsPopupType type, bool manualOpen);
    // For a goals button in any scene. It does nothing in a tournament round.
    void ShowButtonPressed();
    static bool CanBeOpened();

    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void ClaimAllButtonPressed();
    Q_INVOKABLE void ClaimAllGoalsCompleted();
    Q_INVOKABLE void ShowInfo(bool shown);
    Q_INVOKABLE void ShowTwoPairInfo(bool shown);

    // For the cards.
    static void Pay(double coins, bool forceCoinExplosion);
    // Ends when the cards before that one are done, and dims them.
    Routine WaitForTurn(int index);
    // Once all cards are done, lights them and lets them be used.
    void CheckProgressing();
    void TryToCreateNewGoal(bool watchedAd);
    void RerollGoal(GoalModule* card, const GoalPtr& goal);

protected:
    void OnBackKey() override { CloseButtonPressed(); }
    void OnDestroy() override { IsOpen = false; }

private:
    void Hide();
    void ReorderModules();
    bool CardsAreDone(qsizetype count) const;
    QList<GoalModule*> FreeCards() const;
    int FirstFreeCardIndex() const;
    void ShowOutOfGoals();
    void ShowAllGoalsCompletedAnimation();

    GoalsPopupType visualType = GoalsPopupType::Login;
    // Two or more goals can be claimed, so one button takes them all as soon as the cards are done.
    bool claimAllDue = false;
};

// Opens the goals popup. Its views are the lobby's and the tables' buttons.
class GoalsButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, available)

public:
    Q_INVOKABLE void ButtonPressed() { Require<UIGoalsPopup>()->ShowButtonPressed(); }

protected:
    void Update() override { available = UIGoalsPopup::CanBeOpened(); }
};

// A text of the goals popup that tells of videos, unless the player gets the extra goals for free.
class GoalsInfoText : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_OPTION(QString, baseText)
    VIEW_OPTION(QString, whaleText)
    VIEW_STATE(QString, infoText)

protected:
    void OnEnable() override;
};
