#pragma once

#include "platform/scene/Popup.h"

struct PurchaseEvent;

// What both layouts of the coin shop share: following the store and the ad network, and the two indicators.
class CoinShopPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    // A video is being opened.
    VIEW_STATE(bool, activityIndicator)
    // The store's catalogue is loading.
    VIEW_STATE(bool, activityIndicatorSmall)
    VIEW_STATE(bool, canWatchVideo)

public:
    void Hide() { SetActive(false); }
    Q_INVOKABLE virtual void CloseButtonPressed();
    Q_INVOKABLE void LiveOpsPackButtonPressed();
    Q_INVOKABLE void StarterPackButtonPressed() { BuyButtonPressed("starterPack"); }
    Q_INVOKABLE void BuyButtonPressed(const QString& productID);

    virtual void SetShopButtonsActive(bool active) = 0;

protected:
    // The first steps of opening.
    void Prepare(const Action& cashUpdate);
    void StartVideo();
    void VideoAborted();

    virtual void UpdateVideoButton();
    virtual void OnProductPurchased(const PurchaseEvent& purchase) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnBackKey() override { CloseButtonPressed(); }
    void HideActivityIndicator() { activityIndicator = false; }

    Action updateCash;

private:
    void StoreAnswered(bool ready);
    Routine PollVideoButton();
};
