#pragma once

#include "progression/goals/Goal.h"
#include "progression/goals/GoalCard.h"

enum class GoalsPopupType {
    // Opened unasked, to introduce the goals: nothing can be claimed or replaced.
    Login,
    ButtonPressed,
    // The cards first play, in turn, the progress made at the table.
    Progress,
    // Only for a card that is given a new goal while the popup is open.
    Reroll,
};

// One goal's card in the goals popup.
class GoalModule : public GoalCard {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, icon)
    VIEW_STATE(int, difficulty)
    VIEW_STATE(QString, headerText)
    VIEW_STATE(QString, descriptionText)
    VIEW_STATE(QString, progressText)
    VIEW_STATE(QString, rewardText)
    // The ring: what had been reached, and how far the animation has come.
    VIEW_STATE(double, circleFill)
    VIEW_STATE(double, circleFillAnim)
    VIEW_STATE(bool, newMarker)
    VIEW_STATE(bool, completed)
    VIEW_STATE(bool, infoShown)
    VIEW_STATE(bool, claimShown)
    VIEW_STATE(bool, replaceShown)

public:
    // The ring has just closed before the player's eyes.
    Q_SIGNAL void finished();

    bool animDone = false;

    // `index` is its turn in the progress animation. `hideClaimButton` leaves the claim to the claim-all button.
    void Init(GoalPtr shown, GoalsPopupType type, bool isNewGoal, int index, bool hideClaimButton);
    void Hide();
    void FastFinish();
    void UpdateReplaceButton();

    bool CanClaim() const;
    // Returns the reward, which the caller pays unless `rewardCoins` is set.
    double Claim(bool rewardCoins);

    Q_INVOKABLE void ClaimButtonPressed();
    Q_INVOKABLE void ReplaceButtonPressed();

private:
    void ShowCurrent();
    QString FormatProgress(double stepsCompleted) const;
    Routine AnimateProgress(int index);
    Routine Replace();

    GoalPtr goal;
    GoalsPopupType visualType = GoalsPopupType::Login;
    bool leavesClaimToPopup = false;
};
