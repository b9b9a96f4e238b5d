#pragma once

#include "platform/scene/Component.h"

class Goal;

// A banner that announces one finished goal, and goes by itself.
class GoalComplete : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, icon)
    VIEW_STATE(QString, titleText)
    VIEW_STATE(int, difficulty)
    VIEW_STATE(double, secondsShown, 3.5)

public:
    void Show(Goal& goal);
};

// The tables' holder of banners. A goal for which none is free waits for the next progress.
class UIGoalsComplete : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEMS(GoalComplete, goalCompletes)

protected:
    void OnStart() override;

private:
    void AnnounceFinishedGoals();
};
