#pragma once

#include "platform/scene/Popup.h"
#include "progression/wheels/SpinningWheelPremiumModules.h"
#include "progression/wheels/WheelAnimation.h"

// The coin wheel, a gift from the backend: one free spin, then the offer of one paid spin on a richer wheel.
class SpinningWheelOverlay : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, canSpin)
    VIEW_STATE(bool, premiumShown)
    VIEW_STATE(bool, canClose)
    // The most that the wheel can pay as it stands.
    VIEW_STATE(QString, topPrizeText)
    VIEW_ITEM(WheelAnimation, wheelAnimation)
    VIEW_ITEM(SpinningWheelPremiumModules, premiumObjects)

public:
    static SpinningWheelOverlay* instance() { return Find<SpinningWheelOverlay>(); }

    static inline Event<> OnClosed;
    // The gift is used up, and can be taken off the backend.
    static inline Event<> OnFreeSpinFinished;
    // Answered by the collect-or-watch popup, which pays either amount and sets the two fields below.
    static inline std::function<void(double coins, double coinsWithVideo, Action onPaid)> offerVideo;
    double tracking_freeCoins = 0;
    bool tracking_adWatched = false;

    // `coins` is what a slice of factor 1 pays. `action` runs after each win is paid.
    void Show(qint64 coins, Action action);
    Q_INVOKABLE void OnSpinButtonPressed();
    Q_INVOKABLE void OnCloseButtonPressed();
    void Hide();

protected:
    void OnCreate() override;
    void OnBackKey() override;

private:
    void SetSlices(double baseCoins);
    void SetOfferShown(bool shown);
    double WinFactor() const;

    void SpinningFinished();
    void FinishFreeSpin();
    void PayFreeSpin(double coins);
    void SwitchToPremiumOffer();
    void SwitchCoinValues();
    void SwitchFinished();
    void StartPremiumSpin(const PremiumSpinProduct& spin);
    void PayPremiumSpin();

    Action wonAction;
    // The base of the premium wheel's slices.
    double premiumCoins = 0;
    std::optional<PremiumSpinProduct> boughtSpin;

    double tracking_paidCoins = 0;
    double tracking_freeMultiplier = 0;
    double tracking_paidMultiplier = 0;
};
