#pragma once

#include "backend/email/EmailPopup.h"

// Offers coins for a contact address: once to a paying player, after the stamp card, and from the settings to anyone
// without an address. It pays nothing itself; the coins come as a gift from the backend, once the address is verified.
class EmailCollectionPopup : public EmailPopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, coinsText)

public:
    // The title data replaces it at each login.
    static inline double EmailCollectionCoins = 50;
    static inline bool IsOpen = false;
    // Set while the stamp card is still to close, so that the offer may be next.
    static inline bool CheckForEmailpopup = false;
    static inline Event<> OnClosed;

    static bool HasSeenCollectionPopup();
    static void SetHasSeenCollectionPopup(bool seen);
    static bool CanShow();

    // Whether or not `CanShow` holds.
    Q_INVOKABLE static void Show();
    Q_INVOKABLE static void UIStampPopupClosed();
    void Hide() override;

protected:
    void OnCreate() override;
    void OnEnable() override { IsOpen = true; }
    void OnDisable() override { IsOpen = false; }
    void OnPause(bool paused) override;

    void UpdateContactEmailSuccess() override { editMail->canEdit = false; }
    void UpdateContactEmailError() override { canSend = true; }

private:
    void InternalShow();
};
