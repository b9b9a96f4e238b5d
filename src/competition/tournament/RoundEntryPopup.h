#pragma once

#include "platform/scene/Popup.h"

// A dialog from which a round is bought.
class RoundEntryPopup : public Popup {
    Q_OBJECT
    QML_ANONYMOUS
    // The server is being asked for the round.
    VIEW_STATE(bool, loader)

public:
    // Opens the table for the running round, from the lobby or from the table of the round before.
    static void OpenRoundTable();

    Q_INVOKABLE virtual void OnCloseButtonPressed() = 0;

protected:
    // The price stays as it was shown until this is called again.
    void FixPrice();
    // Opens the shop instead when the wallet is short.
    void BuyRound();
    void OnBackKey() override;

private:
    void StartSessionError() { loader = false; }

    double currentFee = 0;
    bool freeVIPEntry = false;
};
