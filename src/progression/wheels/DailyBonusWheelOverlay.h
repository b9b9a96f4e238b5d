#pragma once

#include "platform/scene/Popup.h"
#include "progression/wheels/WheelAnimation.h"

// The daily wheel: a spin, and a bonus that grows with each day in a row. With no spin due it is only an overview.
class DailyBonusWheelOverlay : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, isOverview)
    // Why the overview has no spin.
    VIEW_STATE(QString, overviewText)
    VIEW_STATE(bool, canSpin)
    VIEW_STATE(bool, canSkip)
    VIEW_STATE(bool, canClaim)
    VIEW_STATE(QString, streakDayText)
    // The streak's current week. Each day has `day`, `coins`, `isToday` and `claimed`.
    VIEW_STATE(QVariantList, streakWeek)
    VIEW_STATE(QString, wheelBonusText)
    VIEW_STATE(QString, streakBonusText)
    VIEW_STATE(QString, totalDailyBonusText)
    VIEW_ITEM(AnimationPlayer, animator)
    VIEW_ITEM(WheelAnimation, wheelAnimation)

public:
    // Until the coins of the spin have been presented. Other popups hold back meanwhile.
    static inline bool isOpen = false;
    static inline Event<> OnOpened;
    // Not raised for the overview.
    static inline Event<> OnClosed;

    // The days in a row that have been claimed.
    static int StreakDayCounter();
    static void SetStreakDayCounter(int days);

    // Does nothing while it is open.
    void TryShow();
    Q_INVOKABLE void ShowButtonPressed();
    // A spin, whether one is due or not.
    Q_INVOKABLE void ShowDebug() { Show(); }

    Q_INVOKABLE void SpinButtonPressed();
    Q_INVOKABLE void SkipTicking();
    Q_INVOKABLE void ClaimButtonPressed();
    Q_INVOKABLE void CloseButtonPressed();

    // The animator's key frames.
    Q_INVOKABLE void OnStartWheelSpinTrigger() { wheelAnimation->StartSpinning(); }
    Q_INVOKABLE void OnStartTickingRewards();

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override { isOpen = false; }
    void OnBackKey() override;

private:
    void Show();
    void ShowOverview();
    void Open(bool asOverview);
    void ShowStreak(int today, bool claimed);
    Routine TickRewards();
    void ShowBonuses(double share);
    void ShowTotal(double share);
    void FinishTicking();
    void DailyBonusWheelCompleted();
    double TotalDailyBonus() const { return wheelAnimation->WinCoins() + streakBonusAmount; }

    double streakBonusAmount = 0;
};
