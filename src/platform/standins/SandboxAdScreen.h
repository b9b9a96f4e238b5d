#pragma once

#include "platform/scene/Popup.h"

// The sandbox's ad: it covers the game, runs for a few seconds and closes by itself, or earlier by the player.
class SandboxAdScreen : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, rewarded)
    VIEW_STATE(double, progress)
    VIEW_STATE(int, secondsLeft)

public:
    // `onClosed` is told whether the ad ran to its end.
    static void Play(bool rewarded, Callback<bool> onClosed);

    Q_INVOKABLE void CloseButtonPressed() { Close(false); }

protected:
    void Update() override;
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void ShowTime();
    void Close(bool watched);

    int framesShown = 0;
    Callback<bool> onClosed;
};
