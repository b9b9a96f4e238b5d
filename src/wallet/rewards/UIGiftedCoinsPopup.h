#pragma once

#include "platform/scene/Popup.h"

// Announces coins that the backend has given the player. They are paid when it opens, so that no way of leaving it
// can lose them; claiming only hands over to the got-coins popup.
class UIGiftedCoinsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, coinAmountText)
    VIEW_STATE(bool, forEmail)

public:
    // The scene has one for each kind of gift, since both can be due at once.
    static UIGiftedCoinsPopup* FreeCoins();
    static UIGiftedCoinsPopup* EmailBonus();

    // The gift is in the wallet and must be taken off the backend. True for the e-mail bonus.
    static inline Event<bool> OnGiftPaid;
    static inline Event<> OnClosed;
    // After all that waited for `OnClosed`: the turn of a popup that had to give way to the gift.
    static inline Event<> OnAfterClosed;

    // Ignored, and nothing is paid, while it is open. The e-mail bonus does not run `onClaimed`.
    void Show(qint64 coins, Action onClaimed, bool isEmailBonus);
    Q_INVOKABLE void OnClaimButtonPressed();

private:
    double coinAmount = 0;
    Action action;
};
