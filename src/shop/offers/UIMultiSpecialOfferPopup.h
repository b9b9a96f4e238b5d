#pragma once

#include "shop/offers/EventOfferPopup.h"
#include "shop/offers/UIMultiSpecialOfferModule.h"

// Sells the special pack as two to four linked offers, and pays the mega reward for buying them all.
class UIMultiSpecialOfferPopup : public EventOfferPopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, isPermanentSpecialOffer)
    // False while it fades out.
    VIEW_STATE(bool, interactable, true)
    VIEW_STATE(int, offerCount)
    VIEW_STATE(bool, canClaim)
    VIEW_STATE(QString, megaRewardCoinText)
    VIEW_STATE(QString, megaRewardBannerText)
    VIEW_ITEMS(UIMultiSpecialOfferModule, modules)

public:
    // A new offer starts with nothing bought. Ignored while it is open.
    void Show(bool permanent, bool isNewOffer);
    void Hide() override;
    void CloseButtonPressed() override;
    Q_INVOKABLE void OnClaimButtonPressed();

private:
    void CheckForNewOffer(bool forceCreate);
    void SaveData();
    void SetStates();
    void UpdateMegaReward(bool playUnlockSounds);
    void PackPurchased(qsizetype index);
    void ActivatePermanentDeal();
    Routine FadeOutAndHide();

    MultiSpecialOfferValueObjectList multiSpecialOffers;
};
