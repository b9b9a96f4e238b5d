#pragma once

#include "platform/scene/Component.h"

// Decides which popups a scene opens by itself, and chains them through their closing events.
class LoginCheck : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    // Nothing may disturb a timed round.
    static bool IsTournamentRound();
    static bool IsFirstDay();

protected:
    void OnStart() override;
    void OnFocus(bool hasFocus) override;

private:
    // Both answer whether their popup is open now.
    bool CheckWelcome();
    bool CheckDailyReward();
    Routine CheckOnceTimeIsKnown();
    void CheckGoalProgress();

    // The links of the chains. They are methods so that a chain ends with its scene.
    void IntroduceGoals();
    void ShowGoalProgress();
    void ShowLimitedAd();
    void ShowAvatarUnlock();

    RoutineHandle waitingForServerTime;
};
