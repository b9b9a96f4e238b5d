#pragma once

#include "platform/scene/Popup.h"

// The stamp card. New stamps land on it one by one, and once it is full it gives way to the reward.
// The scenes name it "StampInfo".
class UIStampPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    // One for each stamp held, whether it has landed or not.
    VIEW_STATE(QStringList, stampLabels)
    VIEW_STATE(int, shownStamps)
    // The slot of the stamp that is coming down, or -1.
    VIEW_STATE(int, landingSlot, -1)
    VIEW_STATE(QString, currentAverageText)
    VIEW_STATE(double, characterOpacity)
    VIEW_STATE(bool, canClose, true)

public:
    static inline Event<> StampAdded;
    // The card was closed; or it was full, and the coins of its reward have been presented.
    static inline Event<> OnClosed;

    // Lands the stamps that are waiting.
    void Show();
    // Shows the card as it is.
    void ShowRegular();
    // Brings in the king, who explains the free stamps. Start it on this popup, after `Show`.
    Routine InitFreeStampState();

    Q_INVOKABLE void CloseButtonPressed();
    void Hide();

protected:
    void OnBackKey() override { CloseButtonPressed(); }

private:
    // Shows all stamps held but the last `toLand`, and then lands those.
    void Open(int toLand);
    Routine LandStamps(int toLand);
    Routine LandStamp();
    Routine OpenReward();
    void ShowAverage(double coins);

    RoutineHandle landing;
};
