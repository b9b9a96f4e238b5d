#pragma once

#include "wallet/rewards/UIGotCoinsPopup.h"

// The overlay that outlives scenes, with the got-coins popup and the indicator that shows while the store works.
class GlobalShopHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(bool, activityIndicator)
    VIEW_ITEM(UIGotCoinsPopup, gotCoinsPopup)

public:
    static GlobalShopHandler* instance() { return Find<GlobalShopHandler>(); }

    // Every grant ends here, after it has added the coins to the wallet. Without an overlay nothing is shown.
    // `coinsFromAd` marks a video's reward, and changes nothing in the presentation.
    static void ShowPurchaseSuccess(double coins, bool saveToCloud = true, int loginDay = 0,
                                    bool forceCoinExplosion = false, bool coinsFromAd = false,
                                    bool is2xSalePurchase = false);

    void ShowActivityIndicator() { activityIndicator = true; }
    void HideActivityIndicator() { activityIndicator = false; }

    // Messages that the iOS build's native code delivers by name, each with a text that means nothing.
    Q_INVOKABLE void ShowActivityIndicatorFromiOS(const QString& = {});
    Q_INVOKABLE void HideActivityIndicatorFromiOS(const QString& = {});
    Q_INVOKABLE void ShowSubscriptionPanel(const QString& = {});
    // The last of them, in a scene that has a VIP club screen.
    static inline Event<> OnVIPClubRequested;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
