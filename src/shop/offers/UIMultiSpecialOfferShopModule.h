#pragma once

#include "platform/scene/Component.h"
#include "shop/events/EventSkinAsset.h"

// The multi offer's tile in the coin shop. It opens the offer's popup.
class UIMultiSpecialOfferShopModule : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(EventSkinAsset, skin)
    VIEW_STATE(QString, coinsBaseText)
    VIEW_STATE(QString, coinsMegaRewardText)
    // One for each offer that is bought, and one for each that is not.
    VIEW_STATE(int, checkmarks)
    VIEW_STATE(int, locks)
    VIEW_STATE(bool, permanent)
    VIEW_STATE(QString, timerText)
    VIEW_STATE(bool, buttonActive)

public:
    // A deal that has not been seen yet opens its popup.
    void Init();
    void ActivateButton(bool active) { buttonActive = active; }
    Q_INVOKABLE void OnButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateLocks();
    void CheckOfferState();
};
