#pragma once

#include "platform/scene/Popup.h"

struct PurchaseEvent;
struct PurchaseFailedEvent;

// The VIP club's store page.
class VIPClubScreen : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, canBuy)
    VIEW_STATE(bool, checkmark)
    VIEW_STATE(bool, activityIndicator)
    VIEW_STATE(bool, infoPopup)
    VIEW_STATE(QString, priceText, "$4.99 per month. Auto-renewing.")
    VIEW_STATE(QString, coinsText)
    // Amazon's terms show in place of Google Play's.
    VIEW_STATE(bool, amazonTerms)

public:
    // Raised by every `Hide`, shown or not.
    static inline Event<> OnClosed;
    // The player has joined on this page, so the members' settings are free.
    static inline Event<> OnActivated;

    void Show();
    void Hide();
    bool IsShowing() const { return ActiveSelf(); }

    Q_INVOKABLE void BecomeVIPPressed();
    // Only the iOS store has anything to restore; the page offers no button for it.
    Q_INVOKABLE void RestorePressed();
    Q_INVOKABLE void BackPressed();
    Q_INVOKABLE void TermsAndConditionsLinkPressed() { LinkPressed("links.terms"); }
    Q_INVOKABLE void PrivacyPolicyLinkPressed() { LinkPressed("links.privacy"); }
    Q_INVOKABLE void ShowInfo();
    Q_INVOKABLE void HideInfo();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackKey() override { BackPressed(); }

private:
    void ShowMembership();
    void ActivateVIPClub();
    void HideActivityIndicator() { activityIndicator = false; }
    void OnProductPurchased(const PurchaseEvent& purchase);
    void OnRestored();
    void OnRestoreFailed(const PurchaseFailedEvent& failure);
    void LinkPressed(const QString& setting);

    int defaultDragThreshold = 0;
};
