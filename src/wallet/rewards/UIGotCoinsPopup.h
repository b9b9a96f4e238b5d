#pragma once

#include "foundation/effects/CoinBurst.h"
#include "platform/scene/Popup.h"
#include "platform/ui/AnimationPlayer.h"

#include <QPointer>

// The presentation in which every grant of coins ends: a pile that fits the reward, the amount counting up, and
// coins that fly into the balance. It pays nothing; the wallet holds the coins already.
class UIGotCoinsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, pile, "0")
    VIEW_STATE(QString, coinTextLarge)
    VIEW_STATE(double, countProgress)
    VIEW_STATE(QString, balanceText)
    VIEW_STATE(QString, balanceTextTop)
    VIEW_STATE(bool, balanceShown)
    VIEW_STATE(double, tapAnywhereOpacity)
    // Empty while there is no badge.
    VIEW_STATE(QString, saleIconPicture)
    // From the pile's middle, with y upwards.
    VIEW_STATE(QPointF, saleIconPosition)
    VIEW_STATE(bool, canBeClosed)
    VIEW_STATE(bool, closing)
    // The pile and the burst, which begin afresh whenever this is shown. Each showing puts a pile of its own into the
    // holder, at the holder's size: a pile that the player hides removes itself.
    VIEW_ITEM(QQuickItem, animationHolder)
    VIEW_ITEM(CoinsExplosionTarget, coinsExplosionTarget)
    VIEW_ITEM(AnimationPlayer, balanceAnimation)
    VIEW_ITEM(QQuickItem, saleIcon)

public:
    // Once for each close, when the popup has gone. Other screens chain their next popup on it.
    static inline Event<> OnClosed;
    // The moment at which the scene's stamp strip may show the stamp that a purchase has earned.
    static inline Event<> OnStampAnimationDue;
    // Answered by the live event's skin.
    static inline std::function<QString()> currentSaleIcon = [] { return QString("ui/badges/2x"); };

    // `loginDay` is 0 for any other reward. A popup that is open starts over.
    void Show(double coins, bool saveToCloud, int loginDay, bool forceCoinExplosion, bool is2xSalePurchase);
    void Hide();

    // Both do nothing until the amount has been counted up.
    Q_INVOKABLE void CloseButtonPressed();
    Q_INVOKABLE void CollectButtonPressed() { CloseButtonPressed(); }

protected:
    void OnCreate() override;
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void ResetPresentation();
    void MakePile();
    void SetBalances(double coins);
    Routine Present(double delay, double coins, bool is2xSalePurchase);
    void ShowCount(double coins, double progress);
    void ShowSaleIcon();
    void TickUpCashBalance(double share);
    Routine FadeOut();
    void FinishClosing();

    double oldCoinBalance = 0;
    double newCoinBalance = 0;
    QPointer<QQuickItem> pileAnimation;
};
