#pragma once

#include "platform/scene/Popup.h"

// Greets a new player with the starting balance.
class UIWelcomePopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, startingText)

public:
    static bool GiftReceived();
    static void SetGiftReceived(bool received);
    // On the first start, and later for a player who left before taking the coins.
    static bool IsDue();
    // Pays the starting balance, unless that was done before.
    static void GrantStartingCoins();

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    Q_INVOKABLE void CloseButtonPressed();

protected:
    void OnCreate() override;
    void OnBackKey() override { CloseButtonPressed(); }
};
