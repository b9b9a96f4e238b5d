#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DateTime.h"

class LoadingBar : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(double, progress)

public:
    void SetProgress(double value) { progress = std::clamp(value, 0.0, 1.0); }
};

// Now and then the lobby offers a better paid video, for half a minute.
class UILimitedAdButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_ITEM(LoadingBar, bar)

public:
    static constexpr int minutesTillNext = 10;

    // When it may appear again, by the device's local clock.
    static DateTime NextLimitedAdTimer();
    static void SetNextLimitedAdTimer(DateTime time);

    // Appears one time in two, for a player who may have it.
    Q_INVOKABLE void Show();
    Q_INVOKABLE void LimitedAdButtonPressed();

private:
    void ShowExecute();
    Routine CountDown();
};
