#pragma once

#include "progression/goals/GoalCard.h"

// The card that takes a claimed goal's place when one more can be earned: with a video, or by a high spender for free.
class WatchAdModule : public GoalCard {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, setupForWahle)
    VIEW_STATE(bool, canWatch)
    VIEW_STATE(bool, whaleInfoShown)

public:
    // After a claim it appears if a goal can be earned. Otherwise it only comes back to a place that it still holds.
    void TryToShow(bool onClaim);

    Q_INVOKABLE void WatchAdButtonPressed();
    Q_INVOKABLE void CloseWhaleInfoPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void VideoFinished();
    void GiveWayToGoals(int videoTokens);
};
