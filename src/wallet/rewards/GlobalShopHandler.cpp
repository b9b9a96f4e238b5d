#include "wallet/rewards/GlobalShopHandler.h"

#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "wallet/OpenScene.h"

void GlobalShopHandler::OnEnable() {}

void GlobalShopHandler::OnDisable() {}

void GlobalShopHandler::ShowPurchaseSuccess(double coins, bool saveToCloud, int loginDay, bool forceCoinExplosion,
                                            bool /*coinsFromAd*/, bool is2xSalePurchase)
{
    if (GlobalShopHandler* overlay = instance()) {
        overlay->HideActivityIndicator();
        overlay->gotCoinsPopup->Show(coins, saveToCloud, loginDay, forceCoinExplosion, is2xSalePurchase);
    }
}

void GlobalShopHandler::ShowActivityIndicatorFromiOS(const QString&)
{
    Log::Info("ShowActivityIndicatorFromiOS");
    ShowActivityIndicator();
}

void GlobalShopHandler::HideActivityIndicatorFromiOS(const QString&)
{
    Log::Info("HideActivityIndicatorFromiOS");
    HideActivityIndicator();
}

void GlobalShopHandler::ShowSubscriptionPanel(const QString&)
{
    Log::Info("ShowSubscriptionPanel");
    if (Stage::SceneName() == Scenes::START) {
        OpenLobby::showVIPClub = true;
        Stage::LoadScene(Scenes::LOBBY);
    } else {
        OnVIPClubRequested.Invoke();
    }
}
