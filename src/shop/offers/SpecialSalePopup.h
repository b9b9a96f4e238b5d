#pragma once

#include "shop/offers/EventOfferPopup.h"

// Announces a sale.
class SpecialSalePopup : public EventOfferPopup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, centerText)
    // "#X#" stands for the sale's length in hours.
    VIEW_OPTION(QString, centerTextString, "For only #X# hours, get 2X the Coins on any Standard Pack purchase.")

public:
    // By its close button or the back key only.
    static inline Event<> OnClosed;

    void Show();
    void CloseButtonPressed() override;
    Q_INVOKABLE void OpenShopPressed();

protected:
    qint64 RemainingSeconds() const override;
};
