#pragma once

#include "shop/bucket/GoldenBucketInfoPopup.h"
#include "shop/bucket/GoldenBucketState.h"

// Shows the golden bucket, full or not, and sells it.
class GoldenBucketMaxedPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(GoldenBucketState, bucket)
    // The tier of the coin pile.
    VIEW_STATE(int, coinIcon)
    VIEW_STATE(QString, priceText)
    VIEW_STATE(bool, canBuy)

public:
    // By its button, the back key or a purchase; not by `Hide`.
    static inline Event<> OnClosed;

    // An open popup keeps its first opener's action.
    void Show(bool justMaxedOut, const Action& updateCash);
    void Hide() { SetActive(false); }

    Q_INVOKABLE void GoButtonPressed();
    Q_INVOKABLE void InfoButtonPressed() { GoldenBucketInfoPopup::InfoButtonPressed(); }
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void OnProductPurchased();
    void Close();

    Action updateCash;
};
