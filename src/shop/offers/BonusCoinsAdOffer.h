#pragma once

#include "shop/offers/VideoOfferPopup.h"

// Where the coins come from: the free-coin gift, or the coin wheel's free spin.
enum class AdOfferType { BonusCoins, SpinningWheel };

// Lets the player collect an amount at once, or watch a video for a larger one in its place.
class BonusCoinsAdOffer : public VideoOfferPopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, coinBonusText)
    VIEW_STATE(QString, coinWatchAdText)

public:
    void Show(double coins, double coinsWithVideo, const Action& cashUpdate, AdOfferType type);

    // The gift can wait, but the wheel's win cannot be fetched again, so closing collects that.
    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void CollectCoinsButtonPressed();
    Q_INVOKABLE void WatchVideoButtonPressed();

protected:
    void OnUnskippableVideoAdFinished() override;

private:
    void Collect();
    // Tells the gift or the wheel that it has paid, saves and closes.
    void Finish(double coins, bool adWatched);
    bool IsForWheel() const { return adOfferType == AdOfferType::SpinningWheel; }

    double baseCoins = 0;
    double watchAdReward = 0;
    AdOfferType adOfferType = AdOfferType::BonusCoins;
    Action updateCash;
};
