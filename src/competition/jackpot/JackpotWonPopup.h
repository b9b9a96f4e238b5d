#pragma once

#include "platform/scene/Popup.h"

// What follows a jackpot hand: the win counted up if the stake qualified, else how to qualify next time.
class JackpotWonPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, didQualify)
    // Each is empty until its turn to count up.
    VIEW_STATE(QString, flushWinText)
    VIEW_STATE(QString, jackpotWinText)
    VIEW_STATE(QString, totalWinText)
    VIEW_STATE(bool, counted)
    VIEW_STATE(bool, canShare)
    VIEW_STATE(bool, sharing)
    VIEW_STATE(bool, canSetBet)
    VIEW_STATE(QString, qualifierLabel)

public:
    static inline Event<> OnClosed;
    static inline bool isOpen = false;

    // The device's X app.
    static inline std::function<bool()> isShareInstalled = [] { return false; };
    static inline Event<QString /*text*/, QString /*imagePath*/> OnShare;

    void Show(double flushWin, bool qualified);

    Q_INVOKABLE void ContinueButtonPressed();
    Q_INVOKABLE void SetBetButtonPressed();
    Q_INVOKABLE void TwitterButtonPressed();

protected:
    void OnDisable() override { isOpen = false; }
    void OnBackKey() override;

private:
    Routine CountUp(double flushWin, double jackpotWin);
    Routine Share();
    void Close();
};
