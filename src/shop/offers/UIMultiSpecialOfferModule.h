#pragma once

#include "platform/scene/Component.h"
#include "shop/events/EventSkinAsset.h"
#include "shop/offers/MultiSpecialOffer.h"

// One offer's tile in the multi offer's popup. The catalogue pays for it; the tile follows the purchase, and opens
// its lock once the stamp card has closed.
class UIMultiSpecialOfferModule : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Lock { Locked, Opening, Unlocked };
    Q_ENUM(Lock)

    VIEW_STATE(Lock, lock, Lock::Locked)
    VIEW_STATE(EventSkinAsset, skin)
    VIEW_STATE(QString, baseCoinsText)
    VIEW_STATE(QString, bonusText)
    VIEW_STATE(QString, coinsText)
    // The tier of the coin pile; -1 for none.
    VIEW_STATE(int, coinIcon, -1)
    VIEW_STATE(QString, buyButtonText)
    VIEW_STATE(bool, canBuy)

public:
    void Init(const MultiSpecialOfferValueObject& offer, bool showCoinIcon, const Action& onPurchased,
              const Action& onAnimationFinished);

    Q_INVOKABLE void OnBuyButtonPressed();
    Q_INVOKABLE void OnLockAnimOver() { animationFinishedCallback(); }
    Q_INVOKABLE void ShowArrowUnlocked() { lock = Lock::Unlocked; }

private:
    void StopFollowingStore();
    void OnPurchaseFailed();
    void OnProductPurchased();
    void StampUIClosed();
    void ContinueWithUnlockAnimation();

    // The tile that waits for the store or the stamp card. Meanwhile none can be bought. It ends with its scene.
    static inline QPointer<UIMultiSpecialOfferModule> waitingTile;

    QString productID;
    Action purchasedCallback;
    Action animationFinishedCallback;
};
