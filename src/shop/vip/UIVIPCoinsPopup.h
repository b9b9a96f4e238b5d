#pragma once

#include "platform/scene/Popup.h"

// Pays a member the coins of one membership period. Every way of leaving it collects them.
class UIVIPCoinsPopup : public Popup {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, coinsText)

public:
    static constexpr double coinsPerMonth = 60'000;

    // Opens only while the coins are due.
    void Show(const Action& cashUpdate);
    void Hide() { SetActive(false); }
    Q_INVOKABLE void CollectButtonPressed();

protected:
    void OnBackKey() override { CollectButtonPressed(); }

private:
    Action updateCash;
};
