#pragma once

#include "shop/catalogue/CoinShopPopup.h"

// The earlier layout of the coin shop. No scene holds it at present.
class UIShopPopup : public CoinShopPopup {
    Q_OBJECT
    QML_ELEMENT
    // The item buttons, each with `storeID`, `coinsText` and `priceText`.
    VIEW_STATE(QVariantList, items)
    VIEW_STATE(bool, shopButtonsActive)
    // The live event whose special-pack button shows; -1 for none.
    VIEW_STATE(int, specialPackEvent, -1)
    VIEW_STATE(QString, specialPackCoinsText)
    VIEW_STATE(QString, specialPackPriceText)
    VIEW_STATE(bool, purchaseMade)
    VIEW_STATE(QString, collectCoinsText)
    VIEW_STATE(QString, timerText)
    VIEW_STATE(QString, watchAdCoinsText)

public:
    Q_INVOKABLE void Show(const Action& updateCash = {});
    void SetShopButtonsActive(bool active) override;

    Q_INVOKABLE void CollectCoinsButtonPressed();
    Q_INVOKABLE void WatchVideoButtonPressed() { StartVideo(); }
    Q_INVOKABLE void ExpertPackButtonPressed() { BuyButtonPressed("expertPack"); }
    Q_INVOKABLE void HighrollerPackButtonPressed() { BuyButtonPressed("highrollerPack"); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnProductPurchased(const PurchaseEvent& purchase) override;

private:
    void UpdatePacks();
    void UpdateSubline();
    void OnVideoFinished();
};
