#pragma once

#include "shop/offers/VideoOfferPopup.h"

// Offers more than the usual coins for one video.
class UIAdOffer : public VideoOfferPopup {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class AdOfferType { LimitedAdOffer, LowOnCoinsOffer };
    Q_ENUM(AdOfferType)

    VIEW_OPTION(AdOfferType, adOfferType, AdOfferType::LimitedAdOffer)
    VIEW_STATE(QString, baseCoinsText)
    VIEW_STATE(QString, newCoinsText)
    VIEW_STATE(bool, canWatchVideo)
    // A video is being opened.
    VIEW_STATE(bool, activityIndicator)

public:
    // The scene has one of each type.
    static UIAdOffer* Limited();
    static UIAdOffer* LowOnCoins();

    void Show();
    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void WatchVideoButtonPressed();

protected:
    void OnUnskippableVideoAdFinished() override;
    void OnUnskippableVideoAdAborted() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void UpdateVideoButton();
    void HideActivityIndicator() { activityIndicator = false; }

    double rewardCoins = 0;
};
