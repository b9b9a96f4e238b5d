#pragma once

#include "shop/offers/EventOfferPopup.h"

// Sells the current special pack.
class UIPackPopup : public EventOfferPopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, isPermanentSpecialOffer)
    VIEW_STATE(QString, baseCoinsText)
    VIEW_STATE(QString, bonusText)
    VIEW_STATE(QString, coinsText)
    // The tier of the coin pile.
    VIEW_STATE(int, coinIcon)
    VIEW_STATE(QString, buyButtonText)

public:
    // By its close button, the back key or a purchase.
    static inline Event<> OnClosed;

    // Ignored while it is open, and for a text that is no pack.
    void Show(const QString& pack, bool permanent, bool newOffer, const Action& cashUpdate);
    // The full bucket's popup or a video offer may follow.
    void Hide() override;
    void CloseButtonPressed() override;
    Q_INVOKABLE void GoButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePrice();
    void OnProductPurchased();

    bool isNewOffer = false;
    Action updateCash;
};
