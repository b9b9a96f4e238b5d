#pragma once

#include "platform/scene/Popup.h"

// Offers the reward of a full stamp card. Closing it is claiming.
class UIStampRewardPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, coinsText)
    VIEW_STATE(QString, iconImage)

public:
    // Once the reward's coins have been presented.
    static inline Event<> OnStampRewardClaimed;
    static inline Event<> OnClosed;

    void Show();
    Q_INVOKABLE void CloseButtonPressed();
    void Hide();

protected:
    void OnBackKey() override { CloseButtonPressed(); }

private:
    void OnCloseGotCoinsPopup();
};
